// SYNTAX TEST "javascript.sublime-syntax"
import { readFile } from "fs";
// <- keyword.control.import-export.js
//                  ^^^^ keyword.control.import-export.js
export async function* load(path, { encoding = "utf8", ...rest }, [first]) {
// <- keyword.control.import-export.js
//     ^^^^^ storage.modifier.async.js
//           ^^^^^^^^ storage.type.function.js
//                   ^ keyword.generator.asterisk.js
//                     ^^^^ entity.name.function.js
//                         ^ meta.function.parameters.js punctuation.section.parameters.begin.js
//                          ^^^^ variable.parameter.js
//                                  ^^^^^^^^ variable.parameter.js
//                                           ^ keyword.operator.assignment.js
//                                             ^^^^^^ string.quoted.double.js
//                                                     ^^^ keyword.operator.spread.js
//                                                        ^^^^ variable.parameter.js
//                                                                 ^^^^^ variable.parameter.js
//                                                                       ^ punctuation.section.parameters.end.js
    const data = await readFile(path);
//  ^^^^^ storage.type.js
//               ^^^^^ keyword.control.js
//                     ^^^^^^^^ meta.function-call.js variable.function.js
    if (data === null || typeof data !== "string") return;
//  ^^ keyword.control.js
//           ^^^ keyword.operator.comparison.js
//               ^^^^ constant.language.null.js
//                    ^^ keyword.operator.logical.js
//                       ^^^^^^ keyword.operator.word.js
    yield* data.split("\n").map((line, i) => line.trim());
//              ^^^^^ variable.function.js
//                              ^ meta.function.parameters.js punctuation.section.parameters.begin.js
//                               ^^^^ variable.parameter.js
//                                     ^ variable.parameter.js
//                                        ^^ storage.type.function.arrow.js
}
const square = x => x * x;
//    ^^^^^^ entity.name.function.js
//             ^ variable.parameter.js
//               ^^ storage.type.function.arrow.js
const handler = async (event) => { console.log(event); };
//    ^^^^^^^ entity.name.function.js
//              ^^^^^ storage.modifier.async.js
//                     ^^^^^ variable.parameter.js
//                                 ^^^^^^^ support.class.builtin.js
//                                         ^^^ variable.function.js
class Point extends Base {
// <- meta.class.js storage.type.class.js
//    ^^^^^ entity.name.class.js
//          ^^^^^^^ storage.modifier.extends.js
//                  ^^^^ entity.other.inherited-class.js
    static #count = 0;
//  ^^^^^^ storage.modifier.static.js
//         ^^^^^^ variable.other.property.js
    constructor(x, y) { super(); this.x = x; }
//  ^^^^^^^^^^^ entity.name.function.constructor.js
//              ^ variable.parameter.js
//                      ^^^^^ variable.language.js
//                               ^^^^ variable.language.js
    get length() { return Math.hypot(this.x, this.y); }
//  ^^^ storage.type.accessor.js
//      ^^^^^^ entity.name.function.js
//                        ^^^^ support.class.builtin.js
    async *walk() {}
//  ^^^^^ storage.modifier.async.js
//        ^ keyword.generator.asterisk.js
//         ^^^^ entity.name.function.js
}
// <- meta.block.js punctuation.section.block.end.js - meta.class
const obj = { method(a) { return a; }, value: 1, arrow: () => 2 };
//            ^^^^^^ entity.name.function.js
//                   ^ variable.parameter.js
//                                               ^^^^^ entity.name.function.js
for (let i = 0; i < 10; i++) { if (i) break; else continue; }
// <- keyword.control.js
//                                    ^^^^^ keyword.control.js
//                                           ^^^^ keyword.control.js
try { throw new Error("x"); } catch (e) { } finally { }
// <- keyword.control.js
//    ^^^^^ keyword.control.js
//          ^^^ keyword.operator.word.js
//              ^^^^^ support.class.builtin.js
//                            ^^^^^ keyword.control.js
//                                          ^^^^^^^ keyword.control.js
