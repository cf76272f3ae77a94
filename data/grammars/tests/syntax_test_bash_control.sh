# SYNTAX TEST "bash.sublime-syntax"
function greet() {
# <- storage.type.function.shell
#        ^^^^^ entity.name.function.shell
#                ^ punctuation.section.braces.begin.shell
    if [[ -n "$1" && $1 =~ ^[a-z]+$ ]]; then
#   ^^ keyword.control.conditional.shell
#      ^^ meta.conditional.shell support.function.test.begin.shell
#         ^^ keyword.operator.test.shell
#                 ^^ keyword.operator.logical.shell
#                       ^^ keyword.operator.comparison.regexp.shell
#                                   ^^ support.function.test.end.shell
#                                       ^^^^ keyword.control.conditional.shell
        return 0
#       ^^^^^^ support.function.builtin.shell
    elif [ "$1" -eq 2 -o -f /etc/passwd ]; then
#   ^^^^ keyword.control.conditional.shell
#        ^ meta.conditional.shell support.function.test.begin.shell
#               ^^^ keyword.operator.test.shell
#                     ^^ keyword.operator.logical.shell
#                        ^^ keyword.operator.test.shell
#                                       ^ support.function.test.end.shell
        :
#       ^ support.function.builtin.shell
    fi
#   ^^ keyword.control.conditional.shell
}
# <- meta.block.shell punctuation.section.braces.end.shell
other_fn () { echo hi; }
# <- entity.name.function.shell
for f in *.txt "$dir"/*; do
# <- keyword.control.loop.shell
#   ^ variable.other.loop.shell
#     ^^ keyword.control.in.shell
#        ^ keyword.operator.glob.shell
#                        ^^ keyword.control.loop.shell
    cat "$f"
#   ^^^ variable.function.shell
done
# <- keyword.control.loop.shell
while read -r line; do break; done < input.txt
# <- keyword.control.loop.shell
#     ^^^^ support.function.builtin.shell
#                      ^^^^^ support.function.builtin.shell
#                                  ^ keyword.operator.redirection.shell
case "$1" in
# <- keyword.control.conditional.shell
#         ^^ keyword.control.in.shell
    start|up) run --now ;;
#        ^ keyword.operator.logical.shell
#           ^ punctuation.definition.case-pattern.end.shell
#             ^^^ variable.function.shell
#                       ^^ punctuation.terminator.case-clause.shell
    *) echo "usage" ;;
#   ^ keyword.operator.glob.shell
#      ^^^^ support.function.builtin.shell
esac
# <- keyword.control.conditional.shell
sleep 10 &
#        ^ keyword.operator.background.shell
# (no assertion between the two lines: it would end the command)
ls -l \
    --all /tmp
#   ^^^^^ variable.parameter.option.shell
echo next
# <- support.function.builtin.shell

