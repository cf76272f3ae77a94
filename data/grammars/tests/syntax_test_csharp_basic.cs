// SYNTAX TEST "csharp.sublime-syntax"
int x = 0x1F; /* block
// <- storage.type.cs
//      ^^^^ constant.numeric.cs
//            ^^ comment.block.cs punctuation.definition.comment.begin.cs
   still comment */ var s = "a\tb";
// ^^^^^^^^^^^^^^^ comment.block.cs
//               ^^ punctuation.definition.comment.end.cs
//                  ^^^ storage.type.cs
//                          ^^^^^^ string.quoted.double.cs
//                            ^^ constant.character.escape.cs
string v = @"C:\dir ""q""";
//         ^^^^^^^^^^^^^^^ string.quoted.double.verbatim.cs
//              ^ - constant.character.escape
//                  ^^ constant.character.escape.cs
#region Setup
// <- punctuation.definition.preprocessor.cs
//^^^^^ keyword.other.preprocessor.cs
public class Widget { } // done
// <- storage.modifier.cs
//     ^^^^^ storage.type.cs
//           ^^^^^^ entity.name.type.class.cs
//                      ^^^^^^^ comment.line.double-slash.cs
if (true) return null;
// <- keyword.control.cs
//  ^^^^ constant.language.cs
//               ^^^^ constant.language.cs
