# SYNTAX TEST "ruby.sublime-syntax"
x = 1_000 + 0x1F + 0b1010 + 0o17 + 1.5e3 + 3r + 2i + 3.14
#   ^^^^^ constant.numeric.integer.decimal
#           ^^^^ constant.numeric.integer.hexadecimal
#                  ^^^^^^ constant.numeric.integer.binary
#                           ^^^^ constant.numeric.integer.octal
#                                  ^^^^^ constant.numeric.float
#                                          ^^ constant.numeric
#                                               ^^ constant.numeric
#                                                    ^^^^ constant.numeric.float
s = "a #{b + "c"} \n #@d"
#   ^ string.quoted.double punctuation.definition.string.begin
#    ^^ string.quoted.double
#      ^^ meta.interpolation punctuation.section.interpolation.begin - string
#        ^ meta.interpolation - variable - string
#            ^^^ string.quoted.double
#               ^ punctuation.section.interpolation.end
#                 ^^ constant.character.escape
#                     ^^ variable.other.readwrite
t = 'it\'s #{no}'
#   ^^^^^^^^^^^^^ string.quoted.single
#      ^^ constant.character.escape
#          ^^^^^ - meta.interpolation
h = { key: 1, :sym => :"quoted#{x}", 'k' => nil }
#     ^^^ constant.other.symbol
#        ^ punctuation.separator.key-value
#             ^^^^ constant.other.symbol
#                  ^^ punctuation.separator.key-value
#                     ^^^^^^^^ constant.other.symbol
#                             ^^ meta.interpolation
#                                           ^^^ constant.language.null
w = %w[a b c] + %i(x y) + %q{raw #{n}} + %Q|in #{y}|
#   ^^^ punctuation.definition.string.begin
#   ^^^^^^^^^ string.quoted.other
#               ^^^^^^^ string.quoted.other
#                                ^^^^ - meta.interpolation
#                                              ^^^^ meta.interpolation
r = /ab+c\/d/i =~ str
#   ^ string.regexp punctuation.definition.string.begin
#    ^^^^^^^ string.regexp
#           ^ punctuation.definition.string.end
#            ^ keyword.other.flags
#              ^^ keyword.operator.comparison
q = %r{a{2}b}x
#   ^^^^^^^^^ string.regexp
#            ^ keyword.other.flags
ratio = total / count / 2
#             ^ keyword.operator.arithmetic - string
#                     ^ keyword.operator.arithmetic - string
ok = line.split /,\s*/
#               ^^^^^^ string.regexp
c = ?a + `ls #{dir}`
#   ^^ constant.character
#         ^^ string.interpolated
#            ^^ meta.interpolation
true && false || nil
# <- constant.language.boolean
#       ^^^^^ constant.language.boolean
m = /(\d+)-#{sep}|x/
#    ^^^^^ meta.group.capturing
#          ^^ meta.interpolation
#            ^^^ meta.interpolation - variable
#                ^ keyword.operator.alternation
