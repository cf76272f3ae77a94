// SYNTAX TEST "objective_cpp.sublime-syntax"
#import "Widget.h"
// <- keyword.control.import.include.c
template <typename T> class Box { T value; };
// <- storage.type.template.c++
@implementation Widget
//              ^^^^^^ entity.name.class.objc
- (void)render:(std::vector<int> const &)items {
//      ^^^^^^ entity.name.function.objc
    auto count = items.size();
//  ^^^^ storage.type.c++
    [self.view setNeedsDisplay:YES];
//  ^ meta.message-send.objc++
//             ^^^^^^^^^^^^^^^ support.function.any-method.objc
//                             ^^^ constant.language.objc
    auto f = [&](int x) { return x * 2; };
//           ^ punctuation.section.brackets.begin.objc++ - meta.message-send
    [[nodiscard]] int probe();
//  ^^ punctuation.definition.attribute.begin.c++
    NSString *s = @"done";
//                ^^^^^^^ string.quoted.double.objc
    id obj = [[Widget alloc] initWithSize:count];
//            ^ meta.message-send.objc++ meta.message-send.objc++
//             ^^^^^^ support.class.objc
//                    ^^^^^ support.function.any-method.objc
    if (obj != nullptr) { return; }
//             ^^^^^^^ constant.language.c++
}
@end
// <- storage.type.objc++
void run() {
#if 1
    [obj kept];
//   ^^^ - comment
#else
    [obj skipped];
//   ^^^ comment.block.preprocessor
#endif
}
