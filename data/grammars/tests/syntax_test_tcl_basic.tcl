# SYNTAX TEST "tcl.sublime-syntax"
proc greet {name {greeting "Hello"}} {
# <- storage.type.function
#    ^^^^^ entity.name.function
#           ^^^^ meta.function.parameters variable.parameter
#                 ^^^^^^^^ variable.parameter
#                          ^^^^^^^ string.quoted.double
    # a comment; still comment
#   ^^^^^^^^^^^^^^^^^^^^^^^^^^ comment.line.number-sign
    puts "$greeting, ${name}! [string toupper $name]\n"; # trailing
#   ^^^^ support.function.builtin
#         ^^^^^^^^^ string.quoted.double variable.other.readwrite
#         ^ punctuation.definition.variable
#                    ^^^^^^^ variable.other.readwrite
#                             ^ meta.command-substitution punctuation.section.brackets.begin - string
#                              ^^^^^^ support.function.builtin - string.quoted
#                                             ^^^^^^ meta.command-substitution
#                                                   ^^ constant.character.escape
#                                                        ^^^^^^^^^^ comment.line.number-sign
    set x 5 ;# count # not here
#   ^^^ support.function.builtin
#         ^ constant.numeric
#            ^^^^^^^ comment.line
}
# <- punctuation.section.braces.end
if {$x >= 0x1F && $arr(key) eq "a"} { incr x -1 } elseif {1} {break} else { return }
# <- keyword.control
#   ^^ meta.block variable.other.readwrite
#      ^^ keyword.operator
#         ^^^^ constant.numeric.integer.hexadecimal
#                 ^^^^ variable.other.readwrite
#                     ^^^^^ meta.item-access
#                           ^^ keyword.operator.word
#                                     ^^^^ support.function.builtin
#                                                 ^^^^^^ keyword.control
#                                                             ^^^^^ keyword.control
#                                                 ^^^^ keyword.control
#                                                                           ^^^^^^ keyword.control
foreach item $list { lappend out {*}$item }; x # not a comment
# <- keyword.control
#                    ^^^^^^^ support.function.builtin
#                                ^^^ keyword.operator.expand
#                                              ^^^^^^^^^^^^^^^ - comment
regexp -nocase {^a} $s
#      ^^^^^^^ variable.parameter.option
lsort -unique [dict keys $d]; oo::class create Foo
# <- support.function.builtin
#              ^^^^ support.function.builtin
#                             ^^^^^^^^^ support.function.builtin
# No assertion may follow a line that a backslash carries on.
.menubar.edit entryconfigure $index \
    textvariable
#   ^^^^^^^^^^^^ - variable.function
.menubar.edit entryconfigure $index \
    -label [mc "Show"] -command {incr count -1}
#   ^^^^^^ variable.parameter.option
#           ^^ variable.function
#                                ^^^^ support.function.builtin
#                                            ^ constant.numeric
.menubar.edit add separator
# <- variable.function
bind Button <ButtonRelease-1> {tk::ButtonUp %W}
#                          ^ - constant.numeric
#                              ^^^^^^^^^^^^ variable.function
foreach {key value} [array get opts] { puts $key }
# <- keyword.control
#        ^^^^^^^^^ variable.other.readwrite - variable.function
#                    ^^^^^ support.function.builtin
#                                      ^^^^ support.function.builtin
