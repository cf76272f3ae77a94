// SYNTAX TEST "pascal.sublime-syntax"
function TShape.Area(const Scale: Double; var Count: Integer = 0): Double; override;
// <- storage.type.function
//       ^^^^^^ entity.name.class
//              ^^^^ entity.name.function
//                  ^ punctuation.section.parameters.begin
//                   ^^^^^ meta.function.parameters storage.modifier
//                         ^^^^^ variable.parameter
//                                ^^^^^^ storage.type
//                                            ^^^^^ variable.parameter
//                                                             ^ constant.numeric
//                                                              ^ punctuation.section.parameters.end
//                                                                 ^^^^^^ storage.type - meta.function.parameters
//                                                                         ^^^^^^^^ storage.modifier
   TShape = class(TObject, IShape)
// ^^^^^^ entity.name.type.class
//          ^^^^^ storage.type
//                ^^^^^^^^^^^^^^^ entity.other.inherited-class
  TPoint = packed record X, Y: Integer; end;
//^^^^^^ entity.name.type.class
//         ^^^^^^ storage.modifier
//                ^^^^^^ storage.type
//                             ^^^^^^^ support.type
procedure Run;
// <- storage.type.function
//        ^^^ entity.name.function
//           ^ punctuation.terminator - meta.function.parameters
function Twice(N: Integer): TValue; function Zero: Real;
//                          ^^^^^^ storage.type - meta.function.parameters
//                                                 ^^^^ support.type, storage.type
