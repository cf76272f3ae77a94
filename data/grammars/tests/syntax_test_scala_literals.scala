// SYNTAX TEST "scala.sublime-syntax"
val s = s"Hello, $name! ${user.age + 1} costs $$5"
//      ^ support.function.interpolator.scala
//       ^ punctuation.definition.string.begin.scala
//               ^ punctuation.definition.variable.scala
//                ^^^^ variable.other.scala
//                      ^^ punctuation.section.interpolation.begin.scala
//                        ^^^^ meta.interpolation.scala - string
//                                            ^^ constant.character.escape.scala
val t = "tab\t \q"
//          ^^ constant.character.escape.scala
//             ^^ invalid.illegal.escape.scala
val raw = """a "quoted"
//        ^^^ punctuation.definition.string.begin.scala
  \n stays""".stripMargin
//^^^^^^^^ string.quoted.triple.scala - constant
//        ^^^ punctuation.definition.string.end.scala
//             ^^^^^^^^^^^ - string
val c = 'x' :: '\n' :: 'sym :: Nil
//      ^^^ string.quoted.single.scala
//             ^^^^ string.quoted.single.scala
//                     ^^^^ constant.other.symbol.scala
//                             ^^^ support.class.scala
val n = 0xFF_FFL + 0b1010 + 1_000_000 + 3.14f + 1e10 + .5 + 2d
//      ^^^^^^^^ constant.numeric.integer.hexadecimal.scala
//                 ^^^^^^ constant.numeric.integer.binary.scala
//                          ^^^^^^^^^ constant.numeric.integer.decimal.scala
//                                      ^^^^^ constant.numeric.float.scala
//                                              ^^^^ constant.numeric.float.scala
//                                                     ^^ constant.numeric.float.scala
//                                                          ^^ constant.numeric.float.scala
val ok = true && this != null
//       ^^^^ constant.language.scala
//               ^^^^ variable.language.scala
