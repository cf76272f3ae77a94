// SYNTAX TEST "rust.sublime-syntax"
/// Outer doc comment.
// <- comment.line.documentation
//! Inner doc comment.
// <- comment.line.documentation
// plain comment
// <- comment.line.double-slash - comment.line.documentation
//// four slashes are a plain comment
// <- comment.line.double-slash - comment.line.documentation
/* outer /* nested */ still comment */ fn after() {}
// <- comment.block punctuation.definition.comment.begin
//       ^^ comment.block comment.block punctuation.definition.comment.begin
//                    ^^^^^^^^^^^^^^ comment.block
//                                  ^^ punctuation.definition.comment.end
//                                     ^^ storage.type.function - comment
/** doc block */
// <- comment.block.documentation
let s = "tab\t quote\" uni\u{1F600} bad\q line \
// <- storage.type
//      ^ string.quoted.double punctuation.definition.string.begin
//          ^^ constant.character.escape
//                  ^^ constant.character.escape
//                        ^^^^^^^^^ constant.character.escape
//                                     ^^ invalid.illegal
//                                             ^ constant.character.escape
         continued {{literal}}";
//       ^^^^^^^^^ string.quoted.double
//                 ^^ constant.character.escape
//                            ^ punctuation.definition.string.end
let r = r#"raw with "quotes" and \n"#;
//      ^^^ string.quoted.double.raw
//      ^ storage.type.string
//       ^^ punctuation.definition.string.begin
//          ^^^^^^^^^^^^^^^^^^^^^^^ string.quoted.double.raw - constant.character.escape
//                                 ^^ punctuation.definition.string.end
//                                   ^ punctuation.terminator - string
let r2 = r##"one "# still"##;
//           ^^^^^^^^^^^^ string.quoted.double.raw
//                       ^^^ punctuation.definition.string.end
let bytes = b"bytes\x7f" ; let raw_bytes = br"\d+";
//          ^ storage.type.string
//           ^ punctuation.definition.string.begin
//                 ^^^^ constant.character.escape
//                                         ^^ storage.type.string
let c = 'a'; let e = '\n'; let u = '\u{e9}'; let b = b'x';
//      ^^^ string.quoted.single
//                   ^^^^ string.quoted.single
//                    ^^ constant.character.escape
//                                 ^^^^^^^^ string.quoted.single
//                                                   ^^^^ string.quoted.single
fn longest<'a>(x: &'a str) -> &'static str { x }
//         ^^ storage.modifier.lifetime
//                 ^^ storage.modifier.lifetime
//                             ^^^^^^^ storage.modifier.lifetime
let n = 1_000_000u64 + 0xFF_u8 + 0o777 + 0b1010_1010 + 42;
//      ^^^^^^^^^^^^ constant.numeric.integer.decimal
//               ^^^ constant.numeric.suffix
//                     ^^^^^^^ constant.numeric.integer.hexadecimal
//                               ^^^^^ constant.numeric.integer.octal
//                                       ^^^^^^^^^^^ constant.numeric.integer.binary
let f = 1.5 + 2. + 1e10 + 6.02E+23_f64 + 3f32 + 1.0e-3;
//      ^^^ constant.numeric.float
//            ^^ constant.numeric.float
//                 ^^^^ constant.numeric.float
//                        ^^^^^^^^^^^^ constant.numeric.float
//                                       ^^^^ constant.numeric.float
//                                        ^^^ constant.numeric.suffix
//                                              ^^^^^^ constant.numeric.float
let range = 0..10; let inc = 1..=5; let m = x.0.max(1);
//          ^ constant.numeric.integer
//           ^^ keyword.operator.range
//                            ^^^ keyword.operator.range
let t = true && !false;
//      ^^^^ constant.language
//           ^^ keyword.operator.logical
