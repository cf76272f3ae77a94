// SYNTAX TEST "javascript.sublime-syntax"
const s = "a\tb\u{1F600}" + 'it\'s' + `sum ${a + b} and ${ {k: 1}.k }`;
//        ^ string.quoted.double.js punctuation.definition.string.begin.js
//          ^^ constant.character.escape.js
//             ^^^^^^^^^ constant.character.escape.js
//                          ^^^^^^^ string.quoted.single.js
//                             ^^ constant.character.escape.js
//                                    ^ string.quoted.other.template.js punctuation.definition.string.begin.js
//                                     ^^^^ string.quoted.other.template.js
//                                         ^^ meta.interpolation.js punctuation.section.embedded.begin.js - string
//                                           ^^^^^ meta.interpolation.js - string
//                                             ^ keyword.operator.arithmetic.js
//                                                ^ punctuation.section.embedded.end.js
//                                                 ^^^^^ string.quoted.other.template.js
//                                                         ^ meta.interpolation.js meta.block.js
//                                                                   ^ string.quoted.other.template.js punctuation.definition.string.end.js
const multi = `line one
//            ^ punctuation.definition.string.begin.js
line two ${value}
// <- string.quoted.other.template.js
//       ^^ punctuation.section.embedded.begin.js
`;
// <- string.quoted.other.template.js punctuation.definition.string.end.js
html`<b>${x}</b>`;
// <- variable.function.tagged-template.js
//  ^ punctuation.definition.string.begin.js
const re = /^[/\]]+\d(?:x|y)$/gi.test(s) ? a / b / c : /x/;
//         ^ string.regexp.js punctuation.definition.string.begin.js
//          ^^^^^^^^^^^^^^^^^ string.regexp.js source.regexp.js
//                           ^ string.regexp.js punctuation.definition.string.end.js
//                            ^^ keyword.other.flags.js
//                               ^^^^ meta.function-call.method.js variable.function.js
//                                           ^ keyword.operator.arithmetic.js - string
//                                               ^ keyword.operator.arithmetic.js - string
//                                                     ^^^ string.regexp.js
const half = total / 2, quarter = total / 4;
//                 ^ keyword.operator.arithmetic.js - string
//                                      ^ keyword.operator.arithmetic.js - string
// line comment
// <- comment.line.double-slash.js punctuation.definition.comment.js
/* block */ /** @param {string} x */
// <- comment.block.js punctuation.definition.comment.begin.js
//          ^^^^^^^^^^^^^^^^^^^^^^^^ comment.block.documentation.js
//              ^^^^^^ keyword.other.documentation.js
let n = [0xFF_FF, 0o17, 0b1010n, 1_000.5e-3, .25, 42n, 3];
//       ^^^^^^^ constant.numeric.integer.hexadecimal.js
//                ^^^^ constant.numeric.integer.octal.js
//                      ^^^^^^^ constant.numeric.integer.binary.js
//                            ^ storage.type.numeric.bigint.js
//                               ^^^^^^^^^^ constant.numeric.decimal.js
//                                           ^^^ constant.numeric.decimal.js
//                                                ^^^ constant.numeric.integer.decimal.js
