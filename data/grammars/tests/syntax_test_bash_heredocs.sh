# SYNTAX TEST "bash.sublime-syntax"
cat <<EOF | grep "x"
# <- variable.function.shell
#   ^^ keyword.operator.heredoc.shell
#     ^^^ keyword.control.heredoc-token.shell
#         ^ keyword.operator.pipe.shell - string
#           ^^^^ variable.function.shell - string
Hello $name, today is $(date) and \$HOME stays
# <- string.unquoted.heredoc.shell
#     ^^^^^ string.unquoted.heredoc.shell variable.other.readwrite.shell
#                     ^^^^^^^ meta.interpolation.command.shell
#                                 ^^ constant.character.escape.shell
EOF
# <- keyword.control.heredoc-token.shell - string
echo after
# <- support.function.builtin.shell - string
cat <<'END'
#      ^^^ keyword.control.heredoc-token.shell
literal $name here
#       ^^^^^ string.unquoted.heredoc.shell - variable
END
# <- keyword.control.heredoc-token.shell
	cat <<-"DONE"
	indented $not
#         ^^^^ string.unquoted.heredoc.shell - variable
	DONE
#^^^^ keyword.control.heredoc-token.shell - string
echo "back to normal"
#    ^^^^^ string.quoted.double.shell - string.unquoted.heredoc

