// SYNTAX TEST "d.sublime-syntax"
/+ outer /+ inner +/ still +/ int x = 42;
// <- comment.block.nested.d punctuation.definition.comment.begin.d
//                  ^^^^^^^^^ comment.block.nested.d
//                         ^^ punctuation.definition.comment.end.d
//                           ^^^^ - comment
//                            ^^^ storage.type.d
//                                    ^^ constant.numeric.d
string s = "a\n" ~ r"C:\x" ~ `raw\`;
//         ^^^^^ string.quoted.double.d
//           ^^ constant.character.escape.d
//                 ^^^^^^^ string.quoted.double.raw.d
//                     ^^ - constant.character.escape
//                           ^^^^^^ string.quoted.other.raw.d
/* block */ auto c = 'x';
// <- comment.block.d
//^^^^^^^^^ comment.block.d
//          ^^^^ storage.type.d
//                   ^^^ string.quoted.single.d
struct Point { }
// <- storage.type.d
//^^^^ storage.type.d
//     ^^^^^ entity.name.type.d
