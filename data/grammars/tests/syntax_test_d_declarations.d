// SYNTAX TEST "d.sublime-syntax"
module app.main;
// <- keyword.other.module.d
//     ^^^^^^^^ entity.name.namespace.d
import std.stdio, std.algorithm : map;
// <- keyword.other.import.d
@safe nothrow:
// <- storage.modifier.attribute.d punctuation.definition.annotation.d
//    ^^^^^^^ storage.modifier.d
class Widget : Base, IDrawable
// <- storage.type.class.d
//    ^^^^^^ entity.name.class.d
{
    this(int size) { this.size = size; }
//  ^^^^ entity.name.function.constructor.d
    override string toString() const pure
//  ^^^^^^^^ storage.modifier.d
//           ^^^^^^ storage.type.d
//                  ^^^^^^^^ entity.name.function.d
//                                   ^^^^ storage.modifier.d
    {
        scope(exit) writeln("done");
//      ^^^^^^^^^^^ keyword.control.scope-guard.d
//                  ^^^^^^^ variable.function.d
        foreach (i, ref item; items) if (item is null) continue;
//      ^^^^^^^ keyword.control.d
//                  ^^^ storage.modifier.d
//                                            ^^ keyword.operator.word.d
        return format!"%s"(size) ~ to!string(42);
//             ^^^^^^ variable.function.template.d
//                               ^ keyword.operator.concatenation.d
    }
}
struct Point(T) { T x, y; }
// <- storage.type.class.d
//     ^^^^^ entity.name.class.d
enum Color { red, green }
//   ^^^^^ entity.name.type.enum.d
template Max(T) { }
//       ^^^ entity.name.type.template.d
auto sum = (int a, int b) => a + b;
//                        ^^ keyword.operator.lambda.d
unittest { assert(sum(1, 2) == 3); }
// <- keyword.other.contract.d
//         ^^^^^^ keyword.control.d
version (linux) { }
// <- keyword.control.conditional.d
