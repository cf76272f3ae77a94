// SYNTAX TEST "actionscript.sublime-syntax"
var s:String = "tab\there"; // note
// <- storage.type.actionscript.2
//    ^^^^^^ storage.type.actionscript.2
//             ^^^^^^^^^^^ string.quoted.double.actionscript.2
//                 ^^ constant.character.escape.actionscript.2
//                          ^^^^^^^ comment.line.double-slash.actionscript.2
function draw(n) { return n * 0xFF; } /* end */
// <- storage.type.function.actionscript.2
//       ^^^^ entity.name.function.actionscript.2
//                 ^^^^^^ keyword.control.actionscript.2
//                            ^^^^ constant.numeric.actionscript.2
//                                    ^^^^^^^^^ comment.block.actionscript.2
