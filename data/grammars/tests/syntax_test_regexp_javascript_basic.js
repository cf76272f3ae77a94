# SYNTAX TEST "regexp_javascript.sublime-syntax"
xyz^(?<year>\d{4})-(?:a|b)+?\k<year>\1(?<=x)(?!y)$
#  ^ keyword.control.anchor
#   ^ meta.group.capturing.named punctuation.section.group.begin
#    ^^ keyword.other.group-type.named
#      ^^^^ entity.name.other.group
#           ^^ keyword.control.character-class
#             ^^^ keyword.operator.quantifier
#                 ^ - keyword
#                   ^^ storage.modifier.mode
#                      ^ keyword.operator.alternation
#                         ^^ keyword.operator.quantifier
#                           ^^^^^^^^ keyword.other.back-reference
#                                   ^^ keyword.other.back-reference
#                                      ^^^ constant.other.assertion.look-behind
#                                            ^^ constant.other.assertion.look-ahead
#                                                ^ keyword.control.anchor
xyz[^a-z\]\b/][]x[^]\u{1F600}\x41\cJ\p{Script=Greek}a{2,}b{x}\/.
#  ^ meta.set punctuation.definition.set.begin
#   ^ keyword.operator.negation
#    ^^^ constant.other.range
#       ^^ constant.character.escape
#         ^^ constant.character.escape.backspace
#           ^ meta.set - punctuation - keyword
#            ^ punctuation.definition.set.end
#             ^^ meta.set
# <- - meta.set
#                ^^^ meta.set
#                   ^^^^^^^^^ constant.character.escape.numeric
#                            ^^^^ constant.character.escape.numeric
#                                ^^^ constant.character.escape.numeric
#                                   ^^^^^^^^^^^^^^^^ keyword.control.character-class.unicode
#                                                    ^^^^ keyword.operator.quantifier
#                                                         ^^^ - keyword
#                                                            ^^ constant.character.escape
#                                                              ^ keyword.other.any
xyz(?i:ab)c\bd)
#   ^^^ storage.modifier.mode
#      ^^ meta.group.non-capturing
#         ^ - meta.group
#          ^^ keyword.control.anchor
#             ^ invalid.illegal
