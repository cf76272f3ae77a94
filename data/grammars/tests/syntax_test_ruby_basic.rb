# SYNTAX TEST "ruby.sublime-syntax"
def greet(name) = puts "Hi #{name.upcase {}}!\n" # says hi
# <- storage.type.function.ruby
#^^ storage.type.function.ruby
#   ^^^^^ entity.name.function.ruby
#                      ^^^ string.quoted.double.ruby
#                          ^^ punctuation.section.embedded.begin.ruby
#                            ^^^^^^^^^^^^^^ meta.interpolation.ruby - string
#                                          ^ punctuation.section.embedded.end.ruby
#                                            ^^ constant.character.escape.ruby
#                                                ^^^^^^^^^ comment.line.number-sign.ruby
x = 'no #{interp}\'' + :sym.to_s + @ivar + 0x1F + 1_000.5
#   ^^^^^^^^^^^^^^^^ string.quoted.single.ruby - meta.interpolation
#                ^^ constant.character.escape.ruby
#                      ^^^^ constant.other.symbol.ruby
#                                  ^^^^^ variable.other.readwrite.ruby
#                                          ^^^^ constant.numeric.ruby
#                                                 ^^^^^^^ constant.numeric.ruby
=begin
# <- comment.block.documentation.ruby
#^^^^^ comment.block.documentation.ruby
puts "not code"
# <- comment.block.documentation.ruby
#^^^^^^^^^^^^^^ comment.block.documentation.ruby
=end
class Foo < Bar; end unless defined?(Foo)
# <- storage.type.class.ruby - comment
#^^^^ storage.type.class.ruby - comment
#     ^^^ entity.name.class.ruby
#                ^^^ keyword.control.ruby
#                    ^^^^^^ keyword.control.ruby
#                           ^^^^^^^^ keyword.other.special-method.ruby
text = <<~EOS.strip + "x"
#      ^^^^^^ punctuation.definition.string.begin.ruby
#            ^^^^^^ - string
#                     ^^^ string.quoted.double.ruby
  Dear #{name}, it's "fine"
# ^^^^ string.unquoted.heredoc.ruby
#        ^^^^ meta.interpolation.ruby
#               ^^^^^^^^^^^ string.unquoted.heredoc.ruby
  EOS
# ^^^ punctuation.definition.string.end.ruby
words = %w(a 'b c) if line =~ /it's "q"/i
#       ^^^ string.quoted.other.ruby
#            ^^^^^ string.quoted.other.ruby
#                  ^^ keyword.control.ruby
#                             ^^^^^^^^^^^ string.regexp.ruby
half = total / 2 / 3 # not a regex
#            ^^^^^ - string
#                    ^^^^^^^^^^^^^ comment.line.number-sign.ruby
