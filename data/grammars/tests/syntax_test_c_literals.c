// SYNTAX TEST "c.sublime-syntax"
/* block
   comment */
// <- comment.block
//         ^^ comment.block punctuation.definition.comment.end
int x; // line comment
//     ^^ comment.line.double-slash punctuation.definition.comment
//        ^^^^ comment.line.double-slash
// a line comment goes on \
   after a backslash
// ^^^^^ comment.line.double-slash
const char *s = "tab\t oct\101 hex\x41 bad\q %-5.2lf %s %%";
//              ^ string.quoted.double punctuation.definition.string.begin
//                  ^^ constant.character.escape
//                        ^^^^ constant.character.escape
//                                ^^^^ constant.character.escape
//                                        ^^ invalid.illegal
//                                           ^^^^^^^ constant.other.placeholder
//                                                   ^^ constant.other.placeholder
//                                                      ^^ constant.other.placeholder
//                                                        ^ string.quoted.double punctuation.definition.string.end
const char *w = L"wide" u8"utf8";
//              ^ storage.type.string
//               ^ string.quoted.double punctuation.definition.string.begin
//                      ^^ storage.type.string
char c = 'a', n = '\n', q = '\'';
//       ^^^ string.quoted.single
//                ^^^^ string.quoted.single
//                 ^^ constant.character.escape
//                           ^^ constant.character.escape
int nums[] = { 42, 0x1Fu, 0XffUL, 017, 0b1010, 1'000'000, 10ll };
//             ^^ constant.numeric.integer.decimal
//                 ^^^^^ constant.numeric.integer.hexadecimal
//                 ^^ constant.numeric.base
//                     ^ constant.numeric.suffix
//                        ^^^^^^ constant.numeric.integer.hexadecimal
//                                ^^^ constant.numeric.integer.octal
//                                     ^^^^^^ constant.numeric.integer.binary
//                                             ^^^^^^^^^ constant.numeric.integer.decimal
//                                                        ^^^^ constant.numeric.integer.decimal
//                                                          ^^ constant.numeric.suffix
double d[] = { 1.0, .5, 3., 1e10, 2.5E-3f, 0x1.8p3, 1.0L };
//             ^^^ constant.numeric.float.decimal
//                  ^^ constant.numeric.float.decimal
//                      ^^ constant.numeric.float.decimal
//                          ^^^^ constant.numeric.float.decimal
//                                ^^^^^^^ constant.numeric.float.decimal
//                                      ^ constant.numeric.suffix
//                                         ^^^^^^^ constant.numeric.float.hexadecimal
//                                                  ^^^^ constant.numeric.float
void *p = NULL; bool t = true;
//        ^^^^ constant.language
//                       ^^^^ constant.language
int unterminated = "abc
//                 ^^^^ string.quoted.double
int next_line;
// <- storage.type - string
/** Documented. @param n the count \return nothing */
// <- comment.block.documentation punctuation.definition.comment.begin
//              ^^^^^^ comment.block.documentation keyword.other.documentation
//                                 ^^^^^^^ keyword.other.documentation
/// Line documentation.
// <- comment.line.documentation
//////////// banner
// <- comment.line.double-slash - comment.line.documentation
/*************/
// <- comment.block - comment.block.documentation
