// SYNTAX TEST "groovy.sublime-syntax"
package com.example.build
// <- keyword.other.package.groovy
//      ^^^^^^^^^^^^^^^^^ entity.name.namespace.groovy
import static java.lang.Math.max
// <- keyword.other.import.groovy
//     ^^^^^^ storage.modifier.groovy
@CompileStatic
// <- meta.annotation.groovy punctuation.definition.annotation.groovy
//^^^^^^^^^^^^ storage.type.annotation.groovy
class Task extends BaseTask implements Runnable, Serializable {
// <- storage.type.class.groovy
//    ^^^^ entity.name.class.groovy
//         ^^^^^^^ storage.modifier.extends.groovy
//                 ^^^^^^^^ entity.other.inherited-class.groovy
//                                     ^^^^^^^^ entity.other.inherited-class.groovy
//                                               ^^^^^^^^^^^^ entity.other.inherited-class.groovy
    private final List<String> names = []
//  ^^^^^^^ storage.modifier.groovy
    def run(int times = 1) {
//  ^^^ storage.type.def.groovy
//      ^^^ entity.name.function.groovy
//          ^^^ storage.type.primitive.groovy
        names.each { name -> println "Hello, ${name.toUpperCase()} and $name.size!" }
//            ^^^^ support.function.groovy
//                        ^^ keyword.operator.closure.groovy
//                           ^^^^^^^ support.function.groovy
//                                           ^^ punctuation.section.interpolation.begin.groovy
//                                             ^^^^ meta.interpolation.groovy - string
//                                                                     ^^^^^^^^^^ meta.interpolation.groovy
        if (names?.size() > 0 && x =~ /\d+\/x/) return
//      ^^ keyword.control.groovy
//               ^^ punctuation.accessor.groovy
//                                 ^^ keyword.operator.regexp.groovy
//                                    ^^^^^^^^ string.regexp.slashy.groovy
//                                        ^^ constant.character.escape.groovy
        def ratio = total / count / 2
//                        ^ keyword.operator.arithmetic.groovy
//                                ^ keyword.operator.arithmetic.groovy
    }
    String describe(Map opts) { 'single $notInterpolated' }
//  ^^^^^^ support.class.groovy
//         ^^^^^^^^ entity.name.function.groovy
//                              ^^^^^^^^^^^^^^^^^^^^^^^^^ string.quoted.single.groovy - meta.interpolation
}
def text = """multi
    line ${1 + 2}"""
//       ^^ punctuation.section.interpolation.begin.groovy
//               ^^^ punctuation.definition.string.end.groovy
def nums = [42, 0x1F, 0b101, 017, 1_000L, 3.14, 2.5G, 1e3d, 10.0f]
//          ^^ constant.numeric.integer.decimal.groovy
//              ^^^^ constant.numeric.integer.hexadecimal.groovy
//                    ^^^^^ constant.numeric.integer.binary.groovy
//                           ^^^ constant.numeric.integer.octal.groovy
//                                ^^^^^^ constant.numeric.integer.decimal.groovy
//                                        ^^^^ constant.numeric.float.groovy
//                                              ^^^^ constant.numeric.float.groovy
//                                                    ^^^^ constant.numeric.float.groovy
//                                                          ^^^^^ constant.numeric.float.groovy
def range = 1..<10
//           ^^^ keyword.operator.range.groovy
def pattern = $/C:\path\$x/$
//            ^^ punctuation.definition.string.begin.groovy
//                      ^^ meta.interpolation.groovy
/**
 * Builds the {@code Task}.
//             ^^^^^ comment.block.documentation.groovy keyword.other.documentation.code.javadoc
 * @param name the name, in {@code {braces}} */ def after = 1
// ^^^^^^ comment.block.documentation.groovy keyword.other.documentation.param.javadoc
//        ^^^^ variable.parameter.javadoc
//                                           ^^ comment.block.documentation.groovy punctuation.definition.comment.end.groovy
//                                              ^^^ storage.type.def.groovy - comment
