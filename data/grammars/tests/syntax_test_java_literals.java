// SYNTAX TEST "java.sublime-syntax"
class Literals {
    String s = "tab\t quote\" uni\u00e9 oct\7 bad\q %-8.3f %s %n";
//             ^ string.quoted.double punctuation.definition.string.begin
//                 ^^ constant.character.escape
//                         ^^ constant.character.escape
//                               ^^^^^^ constant.character.escape
//                                         ^^ constant.character.escape
//                                               ^^ invalid.illegal
//                                                  ^^^^^^ constant.other.placeholder
//                                                         ^^ constant.other.placeholder
//                                                            ^^ constant.other.placeholder
    String block = """
        Hello, "world" \
        and %s
//          ^^ constant.other.placeholder
        """;
//      ^^^ string.quoted.triple punctuation.definition.string.end
//         ^ punctuation.terminator - string
    char c = 'a', n = '\n', u = '\u0041';
//           ^^^ string.quoted.single
//                    ^^^^ string.quoted.single
//                     ^^ constant.character.escape
//                              ^^^^^^^^ string.quoted.single
    long l = 42 + 1_000_000L + 0x7FFF_FFFFL + 0b1010_1010 + 0777;
//           ^^ constant.numeric.integer.decimal
//                ^^^^^^^^^^ constant.numeric.integer.decimal
//                         ^ constant.numeric.suffix
//                             ^^^^^^^^^^^^ constant.numeric.integer.hexadecimal
//                                            ^^^^^^^^^^^ constant.numeric.integer.binary
//                                                          ^^^^ constant.numeric.integer.octal
    double d = 1.5 + .5 + 1. + 6.02e23 + 1e-9d + 2.5f + 3F + 0x1.8p1;
//             ^^^ constant.numeric.float.decimal
//                   ^^ constant.numeric.float.decimal
//                        ^^ constant.numeric.float.decimal
//                             ^^^^^^^ constant.numeric.float.decimal
//                                       ^^^^^ constant.numeric.float.decimal
//                                               ^^^^ constant.numeric.float.decimal
//                                                      ^^ constant.numeric.float.decimal
//                                                           ^^^^^^^ constant.numeric.float.hexadecimal
    boolean b = true && !false || o == null;
//              ^^^^ constant.language
//                   ^^ keyword.operator.logical
//                      ^ keyword.operator.logical
//                                     ^^^^ constant.language
    int shifted = x >>> 2 << 1;
//                  ^^^ keyword.operator.bitwise
//                        ^^ keyword.operator.bitwise
    // line comment
//  ^^ comment.line.double-slash punctuation.definition.comment
    /* block */ int after;
//  ^^^^^^^^^^^ comment.block
//              ^^^ storage.type.primitive
}
