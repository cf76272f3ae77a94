# SYNTAX TEST "ruby.sublime-syntax"
total = a[1] / 2 + (b) / 3 if x
#                          ^^ keyword.control - string
v = flag ? items.first : nil
#                        ^^^ constant.language - string
ok = obj.valid? ? 1 : 2; z = 0
#                        ^ source.ruby - variable - string - constant.character
@cache ||= {}
#      ^^^ keyword.operator.assignment
h[:key] = str =~ /x/ ? 1 : 2
# ^^^^ constant.other.symbol
#                          ^ constant.numeric - string
result = list.map { |x| x.to_s }.join(", ")
#                                ^^^^ variable.function
def ==(other) = other.id == id
#   ^^ entity.name.function
puts "done" unless errors.empty?
#           ^^^^^^ keyword.control - string
x = y % 3
#       ^ constant.numeric - string
str = "a" "b" 'c' % [1]
#                   ^^^ - string
