# SYNTAX TEST "python.sublime-syntax"
pat = re.compile(r"(?P<key>\w+)\s*=\s*(?P=key)[^']*", re.I)
#                  ^^^^^^^^ string.regexp meta.group.capturing.named
#                      ^^^ entity.name.other.group
#                          ^^ keyword.control.character-class
#                                      ^^^^^^ keyword.other.back-reference
#                                             ^^ meta.set
#                 ^ punctuation.definition.string.begin
#                                                 ^^^ - meta.set
#                                                 ^ keyword.operator.quantifier
#                                                     ^^^^ - string
m = re.match(r'\d+\'x', s)
#              ^^ keyword.control.character-class
#                 ^^ constant.character.escape
#                    ^ punctuation.definition.string.end
