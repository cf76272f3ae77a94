# SYNTAX TEST "r.sublime-syntax"
library(ggplot2) # plots
# <- support.function.library.r
#       ^^^^^^^ entity.name.namespace.r
#                ^^^^^^^ comment.line.number-sign.r
square <- function(x, n = 2L, ...) {
# <- entity.name.function.r
#      ^^ keyword.operator.assignment.r
#         ^^^^^^^^ storage.type.function.r
#                  ^ variable.parameter.r
#                     ^ variable.parameter.r
#                         ^^ constant.numeric.r
#                          ^ storage.type.numeric.r
#                             ^^^ variable.parameter.r
  if (is.null(x)) return(NULL) else x^n
# ^^ keyword.control.conditional.r
#     ^^^^^^^ variable.function.r
#                 ^^^^^^ keyword.control.flow.r
#                        ^^^^ constant.language.r
#                              ^^^^ keyword.control.conditional.r
}
x <<- c(0x1F, 1e3, 1i, .5, TRUE, NA_real_, Inf)
# ^^^ keyword.operator.assignment.r
#       ^^^^ constant.numeric.hex.r
#             ^^^ constant.numeric.r
#                  ^^ constant.numeric.r
#                      ^^ constant.numeric.r
#                          ^^^^ constant.language.r
#                                ^^^^^^^^ constant.language.r
#                                          ^^^ constant.language.r
y <- x %in% z %>% stats::median(na.rm = TRUE) -> w
#      ^^^^ keyword.operator.other.r
#             ^^^ keyword.operator.other.r
#                 ^^^^^ entity.name.namespace.r
#                      ^^ punctuation.accessor.namespace.r
#                        ^^^^^^ variable.function.r
#                               ^^^^^ variable.parameter.r
#                                             ^^ keyword.operator.assignment.r
for (i in seq_len(3)) while (FALSE) repeat break
# <- keyword.control.loop.r
#      ^^ keyword.operator.word.r
#                     ^^^^^ keyword.control.loop.r
#                                   ^^^^^^ keyword.control.loop.r
#                                          ^^^^^ keyword.control.flow.r
