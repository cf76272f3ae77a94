// SYNTAX TEST "cpp.sublime-syntax"
auto a = R"(raw \n "quoted" text)";
//       ^^^ string.quoted.double.raw punctuation.definition.string.begin
//          ^^^^^^^^^^^^^^^^^^^^^ string.quoted.double.raw - constant.character.escape
//                              ^^ punctuation.definition.string.end
auto b = u8R"sep(one )" two)sep" + 1;
//       ^^ storage.type.string
//         ^^^^^ punctuation.definition.string.begin
//                ^^^^^^^^^ string.quoted.double.raw
//                         ^^^^^ punctuation.definition.string.end
//                               ^ keyword.operator - string
auto c = R"x(first line
still )" raw
// ^^^^^^^^^ string.quoted.double.raw
)x"sv;
// <- string.quoted.double.raw punctuation.definition.string.end
// ^^ storage.type.literal
auto d = "esc\n \u00e9 %d {} {0:>8}"s;
//           ^^ constant.character.escape
//              ^^^^^^ constant.character.escape
//                     ^^ constant.other.placeholder
//                        ^^ constant.other.placeholder
//                           ^^^^^^ constant.other.placeholder
//                                  ^ storage.type.literal
char16_t e = u'x'; wchar_t f = L'\0';
//           ^ storage.type.string
//            ^^^ string.quoted.single
//                               ^^ constant.character.escape
auto n = 1'000'000 + 0x7fff'ffffULL + 0b1010'1010 + 0755 + 42_km + 10ms;
//       ^^^^^^^^^ constant.numeric.integer.decimal
//                   ^^^^^^^^^^^^^^ constant.numeric.integer.hexadecimal
//                              ^^^ constant.numeric.suffix
//                                    ^^^^^^^^^^^ constant.numeric.integer.binary
//                                                  ^^^^ constant.numeric.integer.octal
//                                                         ^^^^^ constant.numeric.integer.decimal
//                                                           ^^^ constant.numeric.suffix
//                                                                   ^^ constant.numeric.suffix
auto x = 1.5 + 2.f + .25e-3 + 6.02e23L + 0x1.2p-4 + 1.0_deg;
//       ^^^ constant.numeric.float.decimal
//             ^^^ constant.numeric.float.decimal
//                   ^^^^^^ constant.numeric.float.decimal
//                            ^^^^^^^^ constant.numeric.float.decimal
//                                       ^^^^^^^^ constant.numeric.float.hexadecimal
//                                                     ^^^^ constant.numeric.suffix
bool y = true || false; void* z = nullptr; int* q = NULL;
//       ^^^^ constant.language
//               ^^^^^ constant.language
//                                ^^^^^^^ constant.language
//                                                  ^^^^ constant.language
/* block */ // line
// <- comment.block
//          ^^^^^^^ comment.line.double-slash
