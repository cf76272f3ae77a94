# SYNTAX TEST "shell_unix_generic.sublime-syntax"
if [ -z "$HOME" ]; then echo "no home" >&2; fi
# <- source.shell keyword.control.conditional.shell
#  ^ meta.conditional.shell support.function.test.begin.shell
#    ^^ keyword.operator.test.shell
#        ^^^^^ string.quoted.double.shell variable.other.readwrite.shell
#                       ^^^^ support.function.builtin.shell
#                                      ^^^ keyword.operator.redirection.shell
#                                           ^^ keyword.control.conditional.shell
x=`uname -s` # trailing comment
# <- source.shell variable.other.readwrite.assignment.shell
#  ^^^^^ meta.interpolation.command.shell variable.function.shell
#            ^ comment.line.number-sign.shell

