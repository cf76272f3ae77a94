# SYNTAX TEST "ruby_on_rails.sublime-syntax"
class Post < ApplicationRecord # a model
# <- storage.type.class.ruby
#^^^^ storage.type.class.ruby
#                              ^^^^^^^^^ comment.line.number-sign.ruby
  has_many :comments, dependent: :destroy
# ^^^^^^^^ support.function.activerecord.rails
#          ^^^^^^^^^ constant.other.symbol.ruby
end
