// SYNTAX TEST "scala.sublime-syntax"
/* outer /* inner */ still */ val x = 1.5d
// <- comment.block.scala
//                   ^^^^^^^^ comment.block.scala
//                            ^^^ storage.type.scala
//                                    ^^^^ constant.numeric.scala
val s = s"Hi $name ${a + 1}\n" + "plain $x"
//      ^ support.function.interpolator.scala
//       ^^^^ string.quoted.double.interpolated.scala
//           ^^^^^ variable.other.interpolated.scala
//                 ^^ punctuation.section.embedded.begin.scala
//                     ^ - string
//                         ^^ constant.character.escape.scala
//                               ^^^^^^^^^^ string.quoted.double.scala - variable
def run(): Unit = """raw \n"""
// <- storage.type.function.scala
//  ^^^ entity.name.function.scala
//                ^^^^^^^^^^^^ string.quoted.triple.scala
//                       ^^ - constant.character.escape
object Main extends App // end
// <- storage.type.class.scala
//     ^^^^ entity.name.type.class.scala
//          ^^^^^^^ storage.modifier.scala
//                      ^^^^^^ comment.line.double-slash.scala
