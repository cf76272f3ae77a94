// SYNTAX TEST "javascript.sublime-syntax"
let re = /^(?<y>\d{4})[/\]]+$/gu, n = 1;
//        ^ string.regexp keyword.control.anchor
//         ^^^^^ meta.group.capturing.named
//              ^^ keyword.control.character-class
//                    ^^^^^ meta.set
//                     ^ meta.set - punctuation.definition.string.end
//                         ^ keyword.operator.quantifier
//                          ^ keyword.control.anchor
//                            ^^ keyword.other.flags
//                              ^^^ - string
x = a.replace(/(a|b)/, "$1");
//               ^ keyword.operator.alternation
//                 ^ punctuation.section.group.end
//                  ^^ - meta.group.capturing
//                  ^ punctuation.definition.string.end
//                     ^^^^ string.quoted - string.regexp
