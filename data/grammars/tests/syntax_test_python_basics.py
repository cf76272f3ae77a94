# SYNTAX TEST "python.sublime-syntax"
# a comment
# <- comment.line.number-sign.python punctuation.definition.comment.python
#  ^^^^^^^^^ comment.line.number-sign.python
x = 0x1F + 0o17 + 0b1010 + 1_000 + 3.14 + .5 + 1e-3 + 2j + 1.5e10J + 10.
#   ^^^^ constant.numeric.integer.hexadecimal.python
#          ^^^^ constant.numeric.integer.octal.python
#                 ^^^^^^ constant.numeric.integer.binary.python
#                          ^^^^^ constant.numeric.integer.decimal.python
#                                  ^^^^ constant.numeric.float.python
#                                         ^^ constant.numeric.float.python
#                                              ^^^^ constant.numeric.float.python
#                                                     ^^ constant.numeric.complex.python
#                                                          ^^^^^^^ constant.numeric.float.python
#                                                                    ^^^ constant.numeric.float.python
if a and not b or c is None:
# <- keyword.control.conditional.python
#    ^^^ keyword.operator.logical.python
#        ^^^ keyword.operator.logical.python
#                      ^^^^ constant.language.python
    for i in range(10):
#   ^^^ keyword.control.loop.python
#         ^^ keyword.operator.logical.python
#            ^^^^^ support.function.builtin.python
        continue
#       ^^^^^^^^ keyword.control.flow.python
elif x >= 2 ** 3 // 4:
# <- keyword.control.conditional.python
#      ^^ keyword.operator.comparison.python
#           ^^ keyword.operator.arithmetic.python
#                ^^ keyword.operator.arithmetic.python
    x += 1; y := 2
#     ^^ keyword.operator.assignment.augmented.python
#         ^ punctuation.terminator.statement.python
#             ^^ keyword.operator.assignment.walrus.python
try:
# <- keyword.control.exception.python
    raise ValueError("bad")
#   ^^^^^ keyword.control.flow.python
#         ^^^^^^^^^^ support.type.exception.python
except* (KeyError, OSError) as e:
# <- keyword.control.exception.python
#     ^ keyword.operator.unpacking.python
#        ^^^^^^^^ support.type.exception.python
finally:
# <- keyword.control.exception.python
    del x; global g; assert isinstance(x, int)
#   ^^^ keyword.other.python
#          ^^^^^^ keyword.other.python
#                    ^^^^^^ keyword.other.python
#                           ^^^^^^^^^^ support.function.builtin.python
#                                         ^^^ support.type.python
match command:
# <- keyword.control.conditional.python
    case [x, y, *rest]:
#   ^^^^ keyword.control.conditional.python
        print(obj.__class__, ...)
#                 ^^^^^^^^^ support.variable.magic.python
#                            ^^^ constant.language.ellipsis.python
match = 3
# <- - keyword
total = value \
#             ^ punctuation.separator.continuation.line.python
    + 1
with open(p) as fh, lock:
# <- keyword.control.flow.with.python
#            ^^ keyword.control.flow.with.python
