// SYNTAX TEST "scala.sublime-syntax"
package com.example.app
// <- keyword.other.package.scala
//      ^^^^^^^^^^^^^^^ entity.name.namespace.scala
import scala.collection.mutable
// <- keyword.other.import.scala
@deprecated("use Bar", "1.0")
// <- meta.annotation.scala punctuation.definition.annotation.scala
//^^^^^^^^^ storage.type.annotation.scala
sealed abstract class Shape[+T](val name: String) extends Base with Serializable
// <- storage.modifier.scala
//              ^^^^^ storage.type.class.scala
//                    ^^^^^ entity.name.class.scala
//                              ^^^ storage.type.variable.scala
//                                  ^^^^ variable.other.declaration.scala
//                                        ^^^^^^ storage.type.primitive.scala
//                                                ^^^^^^^ storage.modifier.extends.scala
//                                                        ^^^^ support.class.scala
//                                                             ^^^^ storage.modifier.with.scala
case object Empty extends Shape[Nothing]("empty")
// <- keyword.control.scala
//          ^^^^^ entity.name.class.scala
object Geometry {
  def area(s: Shape[?]): Double = s match {
//^^^ storage.type.function.scala
//    ^^^^ entity.name.function.scala
//                                  ^^^^^ keyword.control.scala
    case Circle(r) if r > 0 => math.Pi * r * r
//  ^^^^ keyword.control.scala
//                          ^^ keyword.operator.arrow.scala
    case _ => 0.0
//       ^ keyword.operator.placeholder.scala
  }
  def +(other: Int): Int = other
//    ^ entity.name.function.scala
  type Pair[A] = (A, A)
//^^^^ storage.type.scala
//     ^^^^ entity.name.type.scala
  lazy val cache = mutable.Map.empty[String, Int]
//^^^^ storage.modifier.scala
//         ^^^^^ variable.other.declaration.scala
  given Ordering[Int] with {}
//^^^^^ storage.type.given.scala
  for (x <- 1 to 10 if x % 2 == 0) yield x
//^^^ keyword.control.scala
//       ^^ keyword.operator.arrow.scala
//                                 ^^^^^ keyword.control.scala
}
/* outer /* nested */ still comment */ val after = 1
// <- comment.block.scala
//          ^^^^^^ comment.block.scala comment.block.scala
//                          ^^^^^^^ comment.block.scala
//                                     ^^^ storage.type.variable.scala - comment
/** Adds numbers.
  * @param x the first
//  ^^^^^^ keyword.other.documentation.scaladoc.scala
//         ^ variable.parameter.scala
  */
object Shapes:
  def unit: Int = 1
end Shapes
// <- keyword.control.end.scala
//  ^^^^^^ support.class.scala
val end = 3
//  ^^^ variable.other.declaration.scala
