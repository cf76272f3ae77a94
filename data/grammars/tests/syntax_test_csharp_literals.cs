// SYNTAX TEST "csharp.sublime-syntax"
var s = "tab\t\q";
//      ^ punctuation.definition.string.begin.cs
//       ^^^^^^^^ string.quoted.double.cs
//          ^^ constant.character.escape.cs
//            ^^ invalid.illegal.escape.cs
var v = @"C:\dir\""x";
//      ^ storage.type.string.cs
//         ^^^^^ string.quoted.double.verbatim.cs - constant
//               ^^ constant.character.escape.cs
var i = $"{name,-10:F2} has {{braces}} {a ? "x" : "y"}";
//      ^ storage.type.string.cs
//        ^ punctuation.section.interpolation.begin.cs
//         ^^^^ meta.interpolation.cs variable.other.cs - string
//                  ^^ constant.other.format-spec.cs
//                          ^^ constant.character.escape.cs
//                                          ^^^ meta.interpolation.cs string.quoted.double.cs
//                                                    ^ string.quoted.double.interpolated.cs punctuation.definition.string.end.cs
var r = """
    raw "quoted" text
//  ^^^^^^^^^^^^^^^^^ string.quoted.triple.raw.cs
    """;
//  ^^^ punctuation.definition.string.end.cs
//     ^ punctuation.terminator.cs - string
var ri = $$"""{{x}} {y}""";
//       ^^ storage.type.string.cs
//            ^^ punctuation.section.interpolation.begin.cs
var c = '\n' + 'a' + '\u0041';
//      ^^^^ string.quoted.single.cs
//       ^^ constant.character.escape.cs
//                   ^^^^^^^^ string.quoted.single.cs
var n = 0xFF_FFu + 0b1010_1010 + 1_000L + 3.14f + 1e-3 + 2.5m + .5;
//      ^^^^^^^^ constant.numeric.integer.hexadecimal.cs
//                 ^^^^^^^^^^^ constant.numeric.integer.binary.cs
//                               ^^^^^^ constant.numeric.integer.decimal.cs
//                                        ^^^^^ constant.numeric.float.cs
//                                                ^^^^ constant.numeric.float.cs
//                                                       ^^^^ constant.numeric.float.cs
//                                                              ^^ constant.numeric.float.cs
x ??= y?.Length ?? 0;
//^^^ keyword.operator.cs
//     ^^ punctuation.accessor.cs
if (a == b && r[1..^1] != null) { }
//    ^^ keyword.operator.comparison.cs
//               ^^ keyword.operator.cs
//             ^ punctuation.section.brackets.begin.cs
