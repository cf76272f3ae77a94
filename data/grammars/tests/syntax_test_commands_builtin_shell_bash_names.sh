# SYNTAX TEST "commands_builtin_shell_bash.sublime-syntax"
cd
# <- source.shell.commands-builtin support.function.builtin.shell
export
# <- storage.modifier.shell
printf
# <- support.function.builtin.shell
printf2 echo.sh ./test
# <- - support
#       ^^^^^^^ - support
#                 ^^^^ - support
.
# <- support.function.builtin.shell

