# SYNTAX TEST "regexp_python.sublime-syntax"
xyz(?i)\A(?P<word>\w+)\s(?P=word)(?(word)x|y)\Z
#   ^^ storage.modifier.mode
#      ^^ keyword.control.anchor
#         ^^^ keyword.other.group-type.named
#            ^^^^ entity.name.other.group
#                 ^^^ meta.group.capturing.named
#                   ^ keyword.operator.quantifier
#                     ^^ keyword.control.character-class - meta.group
#                        ^^^ keyword.other.back-reference
#                           ^^^^ variable.other.group
#                                 ^^ keyword.control.conditional
#                                        ^^^ meta.group.conditional
#                                         ^ keyword.operator.alternation
#                                            ^^ keyword.control.anchor
xyz[]a-c\b\n][^\d\x41-\x5a](?#why)a{,3}?b*+\1\012\N{BULLET}
#  ^ meta.set punctuation.definition.set.begin
#   ^ meta.set - punctuation
#    ^^^ constant.other.range
#       ^^ constant.character.escape
#         ^^ constant.character.escape
#           ^ punctuation.definition.set.end
#             ^ keyword.operator.negation
#              ^^ keyword.control.character-class
#                ^^^^^^^^^ constant.other.range
#                          ^^^^^^^ comment.block
#                                  ^^^^^ keyword.operator.quantifier
#                                        ^^ keyword.operator.quantifier
#                                          ^^ keyword.other.back-reference
#                                            ^^^^ constant.character.escape
#                                                ^^^^^^^^^^ constant.character.escape.numeric
