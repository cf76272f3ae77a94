// SYNTAX TEST "pascal.sublime-syntax"
program Hello; {$APPTYPE CONSOLE} { brace
// <- keyword.declaration
//      ^^^^^ entity.name.namespace
//             ^^ meta.preprocessor.directive punctuation.definition.directive.begin
//               ^^^^^^^ keyword.other.directive
//                                ^^^^^^^ comment.block.brace
   comment } (* paren (* *) x := 'It''s'#13#10'ok';
// ^^^^^^^^^ comment.block.brace
//           ^^^^^^^^^^^^^^ comment.block.paren
//                          ^ - comment
//                            ^^ keyword.operator.assignment
//                               ^^^^^^^ string.quoted.single
//                                  ^^ constant.character.escape
//                                      ^^^ constant.character.code
//                                            ^^^^ string.quoted.single
//                                                ^ punctuation.terminator
BEGIN if A <> $FF then Exit else WriteLn(3.14e-2, %101, 1..10); END. // done
// <- keyword.declaration
//    ^^ keyword.control
//         ^^ keyword.operator.comparison
//            ^^^ constant.numeric.integer.hexadecimal
//                ^^^^ keyword.control
//                     ^^^^ keyword.control
//                               ^^^^^^^ support.function
//                                       ^^^^^^^ constant.numeric
//                                                ^^^^ constant.numeric.integer.binary
//                                                      ^^^^^ - keyword.declaration
//                                         ^ constant.numeric
//                                                       ^^ keyword.operator.range
//                                                              ^^^ keyword.declaration
//                                                                   ^^^^^^^ comment.line.double-slash
  X := (A div 2) mod B and not Flag; P := nil; Q := True;
//        ^^^ keyword.operator.word
//               ^^^ keyword.operator.word
//                         ^^^ keyword.operator.word
//                                        ^^^ constant.language
//                                                  ^^^^ constant.language
  Done: Boolean; S: AnsiString; procedure Paint; override; stdcall;
//      ^^^^^^^ support.type
//                  ^^^^^^^^^^ support.type
//                                               ^^^^^^^^ storage.modifier
//                                                         ^^^^^^^ storage.modifier
  Write(Copy(s, 1, 12)); read(f, line);
//^^^^^ support.function - keyword
//                       ^^^^ support.function - keyword
  property Name: string read FName write SetName;
//                      ^^^^ keyword.other
//                                 ^^^^^ keyword.other
  Message: TMsg; Name: string;
//^^^^^^^ - keyword
//               ^^^^ - keyword
  procedure WMPaint(var Msg: TMessage); message WM_PAINT;
//                                      ^^^^^^^ keyword.other
function CeInit: Longint; external RAPILIB name 'CeInit';
//                                         ^^^^ keyword.other
