# SYNTAX TEST "tcl.sublime-syntax"
proc greet {name} { puts "Hi $name\n" } ;# trailing comment
# <- storage.type.function.tcl
#^^^ storage.type.function.tcl
#    ^^^^^ entity.name.function.tcl
#                   ^^^^ keyword.other.tcl
#                        ^^^^^^^^^^^^ string.quoted.double.tcl
#                            ^^^^^ variable.other.tcl
#                                 ^^ constant.character.escape.tcl
#                                        ^^^^^^^^^^^^^^^^^^ comment.line.number-sign.tcl
  # indented comment \
  continued
# ^^^^^^^^^ comment.line.number-sign.tcl
set x 0x1F; if {$x > 1} { return }
# <- keyword.other.tcl - comment
#^^ keyword.other.tcl - comment
#     ^^^^ constant.numeric.tcl
#           ^^ keyword.control.tcl
set q \"; set y 2
#     ^^ constant.character.escape.tcl
#         ^^^ keyword.other.tcl - string
