// SYNTAX TEST "go.sublime-syntax"
/* block
   comment */
// <- comment.block
//         ^^ punctuation.definition.comment.end
var s = "tab\t quote\" oct\101 hex\x41 uni\u00e9 bad\q"
//      ^ string.quoted.double punctuation.definition.string.begin
//          ^^ constant.character.escape
//                  ^^ constant.character.escape
//                        ^^^^ constant.character.escape
//                                ^^^^ constant.character.escape
//                                        ^^^^^^ constant.character.escape
//                                                  ^^ invalid.illegal
var f = fmt.Sprintf("%d items, %-8.3f%% %[2]v %q %T\n", n, x)
//                   ^^ constant.other.placeholder
//                             ^^^^^^ constant.other.placeholder
//                                   ^^ constant.other.placeholder
//                                      ^^^^^ constant.other.placeholder
//                                            ^^ constant.other.placeholder
//                                               ^^ constant.other.placeholder
//                                                 ^^ constant.character.escape
var raw = `C:\path\n is "raw"
second line %s`
// <- string.quoted.other.raw
//          ^^ constant.other.placeholder
//            ^ punctuation.definition.string.end
var r = 'x' + '\n' + '\'' + '\u00e9'
//      ^^^ string.quoted.single
//             ^^ constant.character.escape
//                    ^^ constant.character.escape
//                          ^^^^^^^^ string.quoted.single
var n = 42 + 1_000_000 + 0x_FF + 0o755 + 0755 + 0b1010 + 12i
//      ^^ constant.numeric.integer.decimal
//           ^^^^^^^^^ constant.numeric.integer.decimal
//                       ^^^^^ constant.numeric.integer.hexadecimal
//                               ^^^^^ constant.numeric.integer.octal
//                                       ^^^^ constant.numeric.integer.octal
//                                              ^^^^^^ constant.numeric.integer.binary
//                                                       ^^^ constant.numeric.integer.decimal
//                                                         ^ constant.numeric.suffix
var x = 1.5 + .5 + 1. + 6.02e23 + 1E-9 + 0x1p-2 + 0x1.8P+3 + 2.5i
//      ^^^ constant.numeric.float.decimal
//            ^^ constant.numeric.float.decimal
//                 ^^ constant.numeric.float.decimal
//                      ^^^^^^^ constant.numeric.float.decimal
//                                ^^^^ constant.numeric.float.decimal
//                                       ^^^^^^ constant.numeric.float.hexadecimal
//                                                ^^^^^^^^ constant.numeric.float.hexadecimal
//                                                           ^^^^ constant.numeric.float.decimal
var ok = true && !false || x != nil
//       ^^^^ constant.language
//            ^^ keyword.operator.logical
//               ^ keyword.operator.logical
//                      ^^ keyword.operator.logical
//                           ^^ keyword.operator.comparison
x &^= mask << 2
//^^^ keyword.operator.assignment
//         ^^ keyword.operator.bitwise
