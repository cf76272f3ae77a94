# SYNTAX TEST "bash.sublime-syntax"
#!/bin/bash
# <- comment.line.number-sign.shell
# comment line
# <- comment.line.number-sign.shell punctuation.definition.comment.shell
name="world" count=3 arr=(one "two" [5]=six)
# <- variable.other.readwrite.assignment.shell
#   ^ keyword.operator.assignment.shell
#    ^^^^^^^ string.quoted.double.shell
#            ^^^^^ variable.other.readwrite.assignment.shell
#                        ^ meta.sequence.array.shell punctuation.section.array.begin.shell
#                             ^^^^^ meta.sequence.array.shell string.quoted.double.shell
#                                          ^ punctuation.section.array.end.shell
echo "Hello, ${name:-you} and $USER \"$1\" $(date +%Y) `whoami`" 'no $expansion' $'tab\t'
# <- support.function.builtin.shell
#    ^^^^^^ string.quoted.double.shell
#            ^^ meta.interpolation.parameter.shell punctuation.section.embedded.begin.shell
#              ^^^^ variable.other.readwrite.shell
#                  ^^ keyword.operator.expansion.shell
#                             ^^^^^ string.quoted.double.shell variable.other.readwrite.shell
#                             ^ punctuation.definition.variable.shell
#                                   ^^ constant.character.escape.shell
#                                     ^^ variable.language.special.shell
#                                          ^^ meta.interpolation.command.shell punctuation.section.embedded.begin.shell
#                                            ^^^^ meta.interpolation.command.shell variable.function.shell
#                                                      ^ meta.interpolation.command.shell punctuation.section.embedded.begin.shell
#                                                       ^^^^^^ variable.function.shell
#                                                                ^^^^^^^^^^^^^^^ string.quoted.single.shell - variable
#                                                                                     ^^ constant.character.escape.shell
local -r path=${1%/*} len=${#path}
# <- storage.modifier.shell
#     ^^ variable.parameter.option.shell
#        ^^^^ variable.other.readwrite.assignment.shell
#                ^ keyword.operator.expansion.shell
#                           ^ keyword.operator.expansion.shell
#                            ^^^^ variable.other.readwrite.shell
ls -la --color=auto /tmp | grep -v '^d' > out.txt 2>&1 && echo ok || exit 1
# <- meta.function-call.shell variable.function.shell
#  ^^^ variable.parameter.option.shell
#      ^^^^^^^ variable.parameter.option.shell
#                   ^^^^ - variable
#                        ^ keyword.operator.pipe.shell
#                          ^^^^ variable.function.shell
#                                       ^ keyword.operator.redirection.shell
#                                                 ^^^^ keyword.operator.redirection.shell
#                                                      ^^ keyword.operator.logical.shell
#                                                         ^^^^ support.function.builtin.shell
#                                                                 ^^ keyword.operator.logical.shell
#                                                                    ^^^^ support.function.builtin.shell
echo done then if
#    ^^^^ - keyword
#              ^^ - keyword
(( total = count * 2 + 0x1F ))
# <- meta.arithmetic.shell punctuation.section.arithmetic.begin.shell
#  ^^^^^ variable.other.readwrite.shell
#                ^ keyword.operator.arithmetic.shell
#                  ^ constant.numeric.integer.shell
#                      ^^^^ constant.numeric.integer.shell
x=$(( (a + 1) << 2 ))
# ^^^ meta.interpolation.arithmetic.shell
#             ^^ keyword.operator.arithmetic.shell
diff <(sort a) <(sort b) <<< "input"
#    ^ keyword.operator.substitution.shell
#      ^^^^ meta.interpolation.process.shell variable.function.shell
#                        ^^^ keyword.operator.herestring.shell

