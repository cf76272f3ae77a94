# SYNTAX TEST "r.sublime-syntax"
square <- function(x) x^2 # squares
# <- entity.name.function.r
#^^^^^ entity.name.function.r
#      ^^ keyword.operator.assignment.r
#         ^^^^^^^^ storage.type.function.r
#                         ^^^^^^^^^ comment.line.number-sign.r
s <- "tab\t" ; t <- 'q\'' ; r <- r"(C:\no)" ; n <- 0x1F + 1e-3 + 5L
#    ^^^^^^^ string.quoted.double.r
#        ^^ constant.character.escape.r
#                   ^^^^^ string.quoted.single.r
#                                ^^^^^^^^^^ string.quoted.other.raw.r
#                                     ^^ - constant.character.escape
#                                                  ^^^^ constant.numeric.r
#                                                         ^^^^ constant.numeric.r
#                                                                ^^ constant.numeric.r
if (is.na(x) && TRUE) NULL else x %in% y
# <- keyword.control.r
#^ keyword.control.r
#               ^^^^ constant.language.r
#                     ^^^^ constant.language.r
#                                 ^^^^ keyword.operator.r
