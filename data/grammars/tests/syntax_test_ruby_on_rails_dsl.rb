# SYNTAX TEST "ruby_on_rails.sublime-syntax"
class Post < ApplicationRecord
# <- storage.type.class
#     ^^^^ entity.name.class
#            ^^^^^^^^^^^^^^^^^ entity.other.inherited-class
  has_many :comments, dependent: :destroy
# ^^^^^^^^ support.function.rails
#          ^^^^^^^^^ constant.other.symbol
#                     ^^^^^^^^^ constant.other.symbol
  belongs_to :author
# ^^^^^^^^^^ support.function.rails
  validates :title, presence: true
# ^^^^^^^^^ support.function.rails
#                             ^^^^ constant.language.boolean
  before_action :load_post, only: [:show]
# ^^^^^^^^^^^^^ support.function.rails
  def show
#     ^^^^ entity.name.function
    render json: @post
#   ^^^^^^ support.function.rails
#                ^^^^^ variable.other.readwrite.instance
    redirect_to root_path, notice: "Saved"
#   ^^^^^^^^^^^ support.function.rails
#                                  ^^^^^^^ string.quoted.double
    x.render
#     ^^^^^^ - variable - support
  end
end
