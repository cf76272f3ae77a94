# SYNTAX TEST "r.sublime-syntax"
s <- "tab\there \"q\" \u00e9" ; t <- 'it''s'
#    ^ string.quoted.double.r punctuation.definition.string.begin.r
#        ^^ constant.character.escape.r
#               ^^ constant.character.escape.r
#                     ^^^^^^ constant.character.escape.r
#                           ^ punctuation.definition.string.end.r
#                             ^ punctuation.terminator.r - string
#                                    ^^^^ string.quoted.single.r
p <- r"(C:\path "quoted")" + R'---[a]---'
#    ^ storage.type.string.r
#     ^ string.quoted.raw.r punctuation.definition.string.begin.r
#          ^^^^^^^^^^^^^^ string.quoted.raw.r - constant.character.escape
#                       ^^ string.quoted.raw.r punctuation.definition.string.end.r
#                         ^^^ - string
#                            ^^^^^^^^^^^^ string.quoted.raw.r
#' @param x a value
# <- comment.line.roxygen.r punctuation.definition.comment.r
#  ^^^^^^ keyword.other.roxygen.r
#' @param na.rm drop missing values
#  ^^^^^^ keyword.other.roxygen.r
#         ^^^^^ variable.parameter.roxygen.r
