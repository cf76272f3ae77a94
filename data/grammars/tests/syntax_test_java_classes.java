// SYNTAX TEST "java.sublime-syntax"
package com.example.app;
// <- keyword.other.package
//      ^^^^^^^^^^^^^^^ entity.name.namespace
import static java.util.Objects.*;
// <- keyword.other.import
//     ^^^^^^ storage.modifier
//            ^^^^^^^^^^^^^^^^^^ entity.name.namespace
/**
 * Holds values. See {@link Other}.
//                    ^^^^^ comment.block.documentation keyword.other.documentation
 * @param <T> the element type
// ^^^^^^ keyword.other.documentation
 * A <b>bold</b> word, {@code a < b}.
//    ^ comment.block.documentation entity.name.tag
//                            ^ comment.block.documentation markup.raw
 */
//^ comment.block.documentation punctuation.definition.comment.end
int afterTheComment;
// <- storage.type - comment
/**
 * Closed as by {@link
 * java.io.Closeable#close()}.
// ^^^^^^^^^^^^^^^^^^^^^^^^^ comment.block.documentation markup.underline.link
//                          ^ comment.block.documentation punctuation.definition.tag.end
 */
@SuppressWarnings(value = "unchecked")
// <- meta.annotation punctuation.definition.annotation
//^^^^^^^^^^^^^^^ meta.annotation storage.type.annotation
//                ^^^^^ variable.parameter.annotation
//                        ^^^^^^^^^^^ string.quoted.double
public final class Box<T extends Comparable<T>> extends Base implements Runnable, Cloneable {
// <- storage.modifier
//     ^^^^^ storage.modifier
//           ^^^^^ storage.type
//                 ^^^ entity.name.class
//                    ^ meta.generic punctuation.definition.generic.begin
//                       ^^^^^^^ storage.modifier.extends
//                               ^^^^^^^^^^ support.class
//                                              ^^^^^^^ storage.modifier.extends
//                                                      ^^^^ entity.other.inherited-class
//                                                           ^^^^^^^^^^ storage.modifier.extends
//                                                                      ^^^^^^^^ entity.other.inherited-class
//                                                                                ^^^^^^^^^ entity.other.inherited-class
//                                                                                          ^ meta.class.body punctuation.section.block.begin
    private static final int MAX_SIZE = compute(10);
//  ^^^^^^^ storage.modifier
//                       ^^^ storage.type.primitive
//                           ^^^^^^^^ constant.other
//                                      ^^^^^^^ variable.function - entity.name.function
    private final List<Map<String, Integer>> items = new ArrayList<>();
//                ^^^^ support.class
//                    ^ meta.generic punctuation.definition.generic.begin
//                         ^^^^^^ meta.generic meta.generic support.class
//                                         ^ meta.generic punctuation.definition.generic.end
//                                                   ^^^ keyword.other.new
//                                                       ^^^^^^^^^ support.class
    Box(T value) { this.value = value; }
//  ^^^ entity.name.function
//        ^^^^^ variable.parameter
//                 ^^^^ variable.language
    @Override
//  ^^^^^^^^^ meta.annotation
    public <R> R map(final Function<? super T, R> fn, int... rest) throws IOException, Error {
//         ^ meta.generic punctuation.definition.generic.begin
//               ^^^ entity.name.function
//                  ^ meta.method.parameters punctuation.section.parameters.begin
//                   ^^^^^ storage.modifier
//                                  ^ keyword.operator.wildcard
//                                    ^^^^^ storage.modifier.extends
//                                                ^^ variable.parameter
//                                                       ^^^ keyword.operator.variadic
//                                                           ^^^^ variable.parameter
//                                                                 ^^^^^^ storage.modifier.throws
//                                                                        ^^^^^^^^^^^ support.class
        if (items.isEmpty() && x < y) { return null; }
//      ^^ keyword.control
//                ^^^^^^^ variable.function
//                               ^ keyword.operator.comparison
//                                             ^^^^ constant.language
        for (var e : items) { process(e); }
//           ^^^ storage.type.primitive
        Runnable r = () -> System.out.println("x");
//                      ^^ storage.type.function.arrow
//                         ^^^^^^ support.class
        items.forEach(Box::accept);
//                       ^^ punctuation.accessor.double-colon
        try { run(); } catch (IllegalStateException | IOException e) { throw e; } finally { close(); }
//      ^^^ keyword.control
//                     ^^^^^ keyword.control
//                                                                     ^^^^^ keyword.control
//                                                                                ^^^^^^^ keyword.control
        return x instanceof String s ? fn.apply(s) : null;
//               ^^^^^^^^^^ keyword.operator.word
    }
    abstract void run();
//  ^^^^^^^^ storage.modifier
//                ^^^ entity.name.function
}
// <- meta.class.body punctuation.section.block.end
enum Color { RED, GREEN("g"); int[] codes = new int[3]; }
// <- storage.type
//   ^^^^^ entity.name.class
//           ^^^ constant.other
//                ^^^^^ constant.other - entity.name.function
//                                          ^^^ keyword.other.new
//                                              ^^^ storage.type.primitive
record Pair<A, B>(A first, B second) implements Serializable {}
// <- storage.type
//     ^^^^ entity.name.class
//                  ^^^^^ variable.parameter
//                                   ^^^^^^^^^^ storage.modifier.extends
@interface Marker { String value() default ""; }
// <- storage.type
//         ^^^^^^ entity.name.class
//                                 ^^^^^^^ keyword.other.default
class Anon {
    void start() {
        Runnable r = new Runnable() {
            @Override public void run() { go(); }
//                                ^^^ entity.name.function
//                                        ^^ variable.function
        };
        List<String> names = load(path);
//                           ^^^^ variable.function - entity.name.function
    }
}
class L {
    void f() {
        list.forEach(item -> use(item));
//                   ^^^^ variable.parameter
        map.forEach((key, value) -> put(key, value));
//                   ^^^ variable.parameter
//                        ^^^^^ variable.parameter
        Comparator<String> c = (String a, String b) -> a.compareTo(b);
//                                     ^ variable.parameter
//                                        ^^^^^^ support.class
    }
}
