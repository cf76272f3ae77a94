# SYNTAX TEST "ruby.sublime-syntax"
class Foo::Bar < Base
# <- storage.type.class
#     ^^^^^^^^ entity.name.class
#              ^ punctuation.separator.inheritance
#                ^^^^ entity.other.inherited-class
module Admin
# <- storage.type.module
#      ^^^^^ entity.name.module
  def self.build(name, *rest, key: 1, &blk)
# ^^^ storage.type.function
#     ^^^^ variable.language.self
#          ^^^^^ entity.name.function
#               ^ punctuation.definition.parameters.begin
#                ^^^^ variable.parameter.function
#                      ^ keyword.operator.splat
#                       ^^^^ variable.parameter.function
#                             ^^^ variable.parameter.function
#                                  ^ constant.numeric
#                                      ^^^ variable.parameter.function
#                                         ^ punctuation.definition.parameters.end
  end
# ^^^ keyword.control
  def valid?
#     ^^^^^^ entity.name.function
  def name=(value)
#     ^^^^^ entity.name.function
#           ^^^^^ variable.parameter.function
  def <=>(other)
#     ^^^ entity.name.function
  def save! = true
#     ^^^^^ entity.name.function
  class << self
# ^^^^^ storage.type.class
#          ^^^^ variable.language.self
  attr_reader :name
# ^^^^^^^^^^^ storage.modifier
#             ^^^^^ constant.other.symbol
  private
# ^^^^^^^ storage.modifier
end
items.each do |item, idx|
#          ^^ keyword.control - meta.block.parameters
#             ^ punctuation.definition.parameters.begin
#              ^^^^ variable.parameter
#                    ^^^ variable.parameter
#                       ^ punctuation.definition.parameters.end
  next if item.nil?
# ^^^^ keyword.control
#      ^^ keyword.control.conditional
#              ^^^^ - variable
end
list.map { |x| x * 2 }
#        ^ punctuation.section.block.begin
#           ^ variable.parameter
#                    ^ punctuation.section.block.end
@count = @@total + $stdout.size
# <- variable.other.readwrite.instance punctuation.definition.variable
#^^^^^ variable.other.readwrite.instance
#      ^ keyword.operator.assignment
#        ^^^^^^^ variable.other.readwrite.class
#                  ^^^^^^^ variable.other.readwrite.global
unless defined?(x) then raise ArgumentError, "bad" end
# <- keyword.control.conditional
#      ^^^^^^^^ keyword.other
#                       ^^^^^ keyword.control
#                             ^^^^^^^^^^^^^ support.class
f = ->(a) { a + 1 }
#   ^^ storage.type.function
while i < 10 && !done
# <- keyword.control.loop
#       ^ keyword.operator.comparison
#            ^^ keyword.operator.logical
require "json"
# <- keyword.other.special-method
puts format("%d", 3)
# <- support.function
# A bare name may be a local or a call: plain. Certain calls and the sigil names are coloured.
total = items.sum(&:price) + tax
# <- - variable
#       ^^^^^ - variable
#             ^^^ variable.function
#                  ^^^^^^ constant.other.symbol
#                            ^^^ - variable
items.each do |item|
#     ^^^^ - variable
#              ^^^^ variable.parameter
  log item.name, Config::LEVEL, @count, @@seen, $stderr
# ^^^ - variable
#     ^^^^^^^^^ - variable
#                ^^^^^^ support.class
#                        ^^^^^ support.class
#                               ^^^^^^ variable.other.readwrite.instance
#                                       ^^^^^^ variable.other.readwrite.class
#                                               ^^^^^^^ variable.other.readwrite.global
  update(item)
# ^^^^^^ - variable
  Store.find(item.id)&.save!(validate: false)
#       ^^^^ variable.function
#                 ^^ - variable
#                      ^^^^^ variable.function
end
table.each_pair { |k, p| yield p }
#                              ^^^ - support.function
p value if debug
# <- support.function
until done?; sleep 1 end
#            ^^^^^ support.function
format = opts[:format] || block_given?
# <- - support.function
#                         ^^^^^^^^^^^^ support.function
