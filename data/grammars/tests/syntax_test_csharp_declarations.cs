// SYNTAX TEST "csharp.sublime-syntax"
using System.Collections.Generic;
// <- keyword.other.using.cs
//    ^^^^^^^^^^^^^^^^^^^^^^^^^^ entity.name.namespace.cs
namespace Demo.App;
// <- storage.type.namespace.cs
//        ^^^^^^^^ entity.name.namespace.cs
[Serializable, Obsolete("old")]
// <- meta.annotation.cs punctuation.section.annotation.begin.cs
//^^^^^^^^^^^ variable.annotation.cs
//                      ^^^^^ string.quoted.double.cs
public sealed class Widget<T> : Base<T>, IDisposable where T : new()
// <- storage.modifier.cs
//            ^^^^^ storage.type.class.cs
//                  ^^^^^^ entity.name.class.cs
//                         ^ entity.name.type.parameter.cs
//                              ^^^^ entity.other.inherited-class.cs
//                                       ^^^^^^^^^^^ entity.other.inherited-class.cs
//                                                   ^^^^^ storage.modifier.constraint.cs
{
    public Widget(int size) { }
//         ^^^^^^ entity.name.function.constructor.cs
//                ^^^ storage.type.cs
    public async Task<List<int>> LoadAsync(string path, CancellationToken token)
//         ^^^^^ storage.modifier.cs
//                               ^^^^^^^^^ entity.name.function.cs
//                                         ^^^^^^ storage.type.cs
    {
        var items = await Fetch(path);
//      ^^^ storage.type.cs
//                  ^^^^^ keyword.control.cs
//                        ^^^^^ variable.function.cs
        if (items is null) return new List<int>();
//      ^^ keyword.control.cs
//                ^^ keyword.operator.word.cs
//                   ^^^^ constant.language.cs
//                         ^^^^^^ keyword.control.cs
//                                ^^^ keyword.operator.word.cs
        foreach (var x in items) yield return x;
//      ^^^^^^^ keyword.control.cs
    }
    public int Count { get; private set; } = 0;
//             ^^^^^ entity.name.property.cs
//                     ^^^ storage.type.accessor.cs
    /// <summary>Releases the <see cref="Widget"/>.</summary>
//  ^^^ comment.line.documentation.cs
//      ^ punctuation.definition.tag.begin.cs
//       ^^^^^^^ entity.name.tag.cs
//                                 ^^^^ entity.other.attribute-name.cs
    /* block
       comment */ void Dispose() => this.token?.Cancel();
//  ^^^^^^^^^^^^^ comment.block.cs
//                     ^^^^^^^ entity.name.function.cs
//                               ^^ keyword.operator.arrow.cs
//                                  ^^^^ variable.language.cs
}
#region Helpers
// <- punctuation.definition.preprocessor.cs
//^^^^^ keyword.other.preprocessor.cs
//      ^^^^^^^ entity.name.section.cs
#if DEBUG && !TRACE
// <- meta.preprocessor.cs
//        ^^ keyword.operator.logical.cs
enum Color : byte { Red, Green }
// <- storage.type.enum.cs
//   ^^^^^ entity.name.type.enum.cs
//           ^^^^ storage.type.cs
record struct Point(int X, int Y);
// <- storage.type.class.cs
//            ^^^^^ entity.name.class.cs
