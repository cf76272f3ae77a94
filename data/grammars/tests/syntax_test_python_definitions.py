# SYNTAX TEST "python.sublime-syntax"
"""Module docstring."""
# <- comment.block.documentation.python punctuation.definition.comment.begin.python
#  ^^^^^^ comment.block.documentation.python

@dataclass(frozen=True)
# <- meta.annotation.python punctuation.definition.annotation.python
#^^^^^^^^ meta.annotation.python entity.name.function.decorator.python
#          ^^^^^^ meta.annotation.arguments.python variable.parameter.python
#                 ^^^^ constant.language.python
class Point(Base, metaclass=Meta):
# <- meta.class.python storage.type.class.python
#     ^^^^^ entity.name.class.python
#           ^^^^ meta.class.inheritance.python entity.other.inherited-class.python
#                 ^^^^^^^^^ variable.parameter.python
#                                ^ punctuation.section.class.begin.python
    '''Class docstring.'''
#   ^^^^^^^^^^^^^^^^^^^^^^ comment.block.documentation.python

    async def move(self, dx: int = 0, *args, **kw) -> "Point":
#   ^^^^^ storage.modifier.async.python
#         ^^^ meta.function.python storage.type.function.python
#             ^^^^ entity.name.function.python
#                 ^ meta.function.parameters.python punctuation.section.parameters.begin.python
#                  ^^^^ variable.parameter.python variable.language.python
#                        ^^ variable.parameter.python
#                          ^ punctuation.separator.annotation.python
#                            ^^^ meta.type.annotation.python support.type.python
#                                ^ keyword.operator.assignment.python
#                                  ^ constant.numeric.integer.decimal.python
#                                     ^ keyword.operator.unpacking.python
#                                      ^^^^ variable.parameter.python
#                                                ^ punctuation.section.parameters.end.python
#                                                  ^^ punctuation.separator.annotation.return.python
#                                                     ^^^^^^^ meta.type.annotation.python string.quoted.double.python
#                                                            ^ punctuation.section.function.begin.python
        """Method
        docstring."""
#       ^^^^^^^^^^^^^ comment.block.documentation.python
        value = """not a docstring"""
#               ^^^ string.quoted.triple.python - comment
        await self.other(dx, key=lambda p, q=1: p.x)
#       ^^^^^ keyword.control.flow.await.python
#             ^^^^ variable.language.python
#                  ^^^^^ meta.function-call variable.function.python
#                            ^^^ variable.parameter.python
#                                ^^^^^^ storage.type.function.lambda.python
#                                       ^ variable.parameter.python
#                                          ^ variable.parameter.python
#                                             ^ punctuation.section.function.begin.python
        return Point(dx)
#       ^^^^^^ keyword.control.flow.python
#              ^^^^^ meta.function-call variable.function.python

def multi(
    a,
#   ^ meta.function.parameters.python variable.parameter.python
    b: dict[str, int] = {},
#   ^ variable.parameter.python
#      ^^^^ support.type.python
#           ^^^ meta.type.annotation.python support.type.python
#                     ^ keyword.operator.assignment.python
):
# <- meta.function.python punctuation.section.parameters.end.python
#^ punctuation.section.function.begin.python
    pass
#   ^^^^ keyword.control.flow.python - meta.function

from os.path import join as j
# <- keyword.control.import.python
#            ^^^^^^ keyword.control.import.python
#                        ^^ keyword.control.flow.with.python
type Alias = list[int]
# <- storage.type.alias.python
#    ^^^^^ entity.name.type.python
# A backslash carries the assignment on to the next line: no assertion may stand between.
Handler.__doc__ = \
    """Not a docstring either:
#   ^^^ string.quoted.triple.python - comment
    the value of the assignment."""
#   ^^^^ string.quoted.triple.python - comment
"""A string statement after it is a docstring again."""
# <- comment.block.documentation.python
