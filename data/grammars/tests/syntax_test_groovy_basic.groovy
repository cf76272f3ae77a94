// SYNTAX TEST "groovy.sublime-syntax"
def name = "Hi ${user.name}, $count\n" // greet
// <- storage.type.groovy
//         ^^^^ string.quoted.double.groovy
//             ^^ punctuation.section.embedded.begin.groovy
//               ^^^^^^^^^ meta.interpolation.groovy - string
//                        ^ punctuation.section.embedded.end.groovy
//                           ^^^^^^ variable.other.interpolated.groovy
//                                 ^^ constant.character.escape.groovy
//                                     ^^^^^^^^ comment.line.double-slash.groovy
def s = 'no $interp' + '''multi
//      ^^^^^^^^^^^^ string.quoted.single.groovy - variable
//                     ^^^^^^^^ string.quoted.triple.groovy
line''' /* c */ 10L
// <- string.quoted.triple.groovy
//  ^^^ punctuation.definition.string.end.groovy
//      ^^^^^^^ comment.block.groovy
//              ^^^ constant.numeric.groovy
class Foo extends Bar { }
// <- storage.type.class.groovy
//    ^^^ entity.name.type.class.groovy
//        ^^^^^^^ storage.modifier.groovy
