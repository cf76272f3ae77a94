# SYNTAX TEST "python.sublime-syntax"
name = f"Hello {user.name!r:>{width}} and {{braces}}"
#      ^ storage.type.string.python
#       ^ string.quoted.double.python punctuation.definition.string.begin.python
#        ^^^^^^ string.quoted.double.python - meta.interpolation
#              ^ meta.interpolation.python punctuation.section.embedded.begin.python - string
#               ^^^^ meta.interpolation.python - string
#                   ^ punctuation.accessor.dot.python
#                        ^^ storage.modifier.conversion.python
#                          ^ punctuation.separator.format-spec.python
#                           ^ constant.other.format-spec.python
#                            ^ meta.interpolation meta.interpolation punctuation.section.embedded.begin.python
#                                  ^ meta.interpolation punctuation.section.embedded.end.python
#                                    ^^^^^ string.quoted.double.python - meta.interpolation
#                                         ^^ constant.character.escape.python
#                                                   ^ punctuation.definition.string.end.python
debug = f'{value=}' F"{len(xs)}"
#          ^^^^^ meta.interpolation.python
#               ^ storage.modifier.debug.python
#                   ^ storage.type.string.python
#                      ^^^ meta.function-call support.function.builtin.python
raw = rf"\d+{x}\n" + Rb'\x00' + br"\"" + b"\x00\n"
#     ^^ storage.type.string.python
#        ^^^ string.quoted.double.raw.python - constant.character.escape
#           ^^^ meta.interpolation.python
#               ^^ string.quoted.double.raw.python - constant.character.escape
#                    ^^ storage.type.string.python
#                      ^ string.quoted.single.raw.python punctuation.definition.string.begin.python
#                         ^ string.quoted.single.raw.python - constant
#                                  ^^ string.quoted.double.raw.python - punctuation.definition.string.end
#                                    ^ punctuation.definition.string.end.python
#                                          ^^^^ constant.character.escape.python
#                                              ^^ constant.character.escape.python
s = "tab\there %s and %(name)d {0} \N{BULLET} \u00e9
#       ^^ constant.character.escape.python
#              ^^ constant.other.placeholder.python
#                     ^^^^^^^^ constant.other.placeholder.python
#                              ^^^ constant.other.placeholder.python
#                                  ^^^^^^^^^^ constant.character.escape.python
#                                             ^^^^^^ constant.character.escape.python
#                                                   ^ invalid.illegal.unclosed-string.python
after = 1
# <- - string
text = """multi
#      ^^^ string.quoted.triple.python punctuation.definition.string.begin.python
line ' " still string \t
# <- string.quoted.triple.python
#                     ^^ constant.character.escape.python
"""
# <- string.quoted.triple.python punctuation.definition.string.end.python
pattern = re.compile(r"(\d+)\s*$", re.M)
#         ^^ support.module.python
#            ^^^^^^^ meta.function-call variable.function.python
#                    ^ storage.type.string.python
#                     ^ string.regexp.python punctuation.definition.string.begin.python
#                      ^^^^^^^^^ string.regexp.python source.regexp.python
#                               ^ string.regexp.python punctuation.definition.string.end.python
#                                      ^ meta.function-call punctuation.section.arguments.end.python
