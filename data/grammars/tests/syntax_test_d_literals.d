// SYNTAX TEST "d.sublime-syntax"
auto s = "tab\t \&amp; \q"c;
//       ^ punctuation.definition.string.begin.d
//           ^^ constant.character.escape.d
//              ^^^^^^ constant.character.escape.d
//                     ^^ invalid.illegal.escape.d
//                        ^ storage.type.string.d
auto r = r"C:\path" ~ `raw\n` ~ x"0A 1B";
//       ^ storage.type.string.d
//         ^^^^^^^ string.quoted.double.raw.d - constant
//                    ^^^^^^^ string.quoted.other.raw.d
//                              ^^^^^^^^ string.quoted.double.hex.d
auto q1 = q"(nested (parens) here)" ~ q"[brackets]" ~ q"/slash/";
//        ^ storage.type.string.d
//          ^^^^^^^^^^^^^^^^^^^^^^^ string.quoted.other.delimited.d
//                                  ^ keyword.operator.concatenation.d - string
//                                    ^^^^^^^^^^^^^ string.quoted.other.delimited.d
//                                                    ^^^^^^^^^ string.quoted.other.delimited.d
auto h = q"EOS
multi line "text"
// <- string.unquoted.heredoc.d
EOS";
// <- constant.other.delimiter.d
//  ^ punctuation.terminator.d - string
auto t = q{ int x = 1; };
//          ^^^ meta.token-string.d storage.type.d
auto i = i"x = $(x + 1)";
//             ^^ punctuation.section.interpolation.begin.d
//               ^ meta.interpolation.d - string
auto c = 'a' ~ '\n';
//       ^^^ string.quoted.single.d
//             ^^^^ string.quoted.single.d
auto n = [42, 1_000UL, 0xFFu, 0b1010, 3.14f, 1e10, 2.5L, 0x1p-3, 3i, .5];
//        ^^ constant.numeric.integer.decimal.d
//            ^^^^^^^ constant.numeric.integer.decimal.d
//                     ^^^^^ constant.numeric.integer.hexadecimal.d
//                            ^^^^^^ constant.numeric.integer.binary.d
//                                    ^^^^^ constant.numeric.float.d
//                                           ^^^^ constant.numeric.float.d
//                                                 ^^^^ constant.numeric.float.d
//                                                       ^^^^^^ constant.numeric.float.hexadecimal.d
//                                                               ^^ constant.numeric.float.d
//                                                                   ^^ constant.numeric.float.d
auto range = arr[0 .. 10];
//                 ^^ keyword.operator.range.d
//                    ^^ constant.numeric.integer.decimal.d
/+ outer /+ nested +/ still +/ int after;
// <- comment.block.nested.d
//          ^^^^^^ comment.block.nested.d comment.block.nested.d
//                    ^^^^^ comment.block.nested.d
//                             ^^^ storage.type.d - comment
/// Documented.
// <- comment.line.documentation.d
