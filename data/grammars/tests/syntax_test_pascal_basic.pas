// SYNTAX TEST "pascal.sublime-syntax"
{$MODE OBJFPC} { brace } (* paren *) program Hello; // line
// <- meta.preprocessor.pascal
//^^^^^^^^^^^^ meta.preprocessor.pascal
//             ^^^^^^^^^ comment.block.pascal
//                       ^^^^^^^^^^^ comment.block.pascal
//                                   ^^^^^^^ storage.type.pascal
//                                                  ^^^^^^^ comment.line.double-slash.pascal
procedure Greet(const S: string);
// <- storage.type.function.pascal
//^^^^^^^ storage.type.function.pascal
//        ^^^^^ entity.name.function.pascal
BEGIN writeln('It''s ', #13, $FF, 3.14) END.
// <- keyword.control.pascal
//^^^ keyword.control.pascal
//            ^^^^^^^^ string.quoted.single.pascal
//               ^^ constant.character.escape.pascal
//                      ^^^ constant.character.pascal
//                           ^^^ constant.numeric.pascal
//                                ^^^^ constant.numeric.pascal
//                                      ^^^ keyword.control.pascal
