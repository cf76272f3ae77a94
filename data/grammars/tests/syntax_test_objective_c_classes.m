// SYNTAX TEST "objective_c.sublime-syntax"
#import <Foundation/Foundation.h>
// <- meta.preprocessor.include.c keyword.control.import.include.c
@interface Widget : NSObject <NSCopying, Drawable>
// <- meta.class.objc punctuation.definition.storage.type.objc
//^^^^^^^^ storage.type.objc
//         ^^^^^^ entity.name.class.objc
//                  ^^^^^^^^ entity.other.inherited-class.objc
//                            ^^^^^^^^^ entity.other.inherited-class.objc
@property (nonatomic, copy, nullable) NSString *name;
// <- punctuation.definition.storage.type.objc
//^^^^^^^ storage.type.property.objc
//         ^^^^^^^^^ meta.property-attributes.objc storage.modifier.property.objc
//                                    ^^^^^^^^ support.class.objc
- (instancetype)initWithName:(NSString *)name size:(NSInteger)size;
// <- meta.class.objc punctuation.definition.method.objc
// ^^^^^^^^^^^^ meta.type.objc storage.type.objc
//              ^^^^^^^^^^^^ meta.function.objc entity.name.function.objc
//                                       ^^^^ variable.parameter.objc
//                                            ^^^^ entity.name.function.objc
+ (void)reset;
//      ^^^^^ entity.name.function.objc
@end
// <- storage.type.objc
@implementation Widget (Drawing)
//              ^^^^^^ entity.name.class.objc
//                      ^^^^^^^ entity.name.type.category.objc
- (void)drawInRect:(CGRect)rect {
//      ^^^^^^^^^^ entity.name.function.objc
//                              ^ meta.block.objc punctuation.section.block.begin.objc
    NSArray *items = @[@"a", @42, @YES];
//                   ^^ meta.array.objc
//                     ^^^^ string.quoted.double.objc
//                     ^ storage.type.string.objc
//                           ^^^ constant.numeric.objc
//                                ^^^^ constant.language.objc
    NSDictionary *d = @{@"k": @(3.5)};
//                     ^ meta.dictionary.objc punctuation.section.dictionary.begin.objc
    [[self.delegate widget:self didDraw:rect] retain];
//  ^ meta.message-send.objc punctuation.section.scope.begin.objc
//    ^^^^ variable.language.objc
//                  ^^^^^^ support.function.any-method.objc
//                              ^^^^^^^ support.function.any-method.objc
//                                            ^^^^^^ support.function.any-method.objc
    [NSString stringWithFormat:@"%@ has %ld", name, (long)count];
//   ^^^^^^^^ support.class.objc
//                               ^^ constant.other.placeholder.objc
//                                      ^^^ constant.other.placeholder.objc
    SEL s = @selector(drawInRect:);
//  ^^^ storage.type.objc
//           ^^^^^^^^ keyword.other.selector.objc
//                    ^^^^^^^^^^^ meta.selector.objc
    void (^done)(BOOL) = ^(BOOL ok) { if (ok) return; };
//        ^ storage.type.function.block.objc
//         ^^^^ variable.other.block.objc
//                       ^ storage.type.function.block.objc
//                                    ^^ keyword.control.c
    @try { items[0]; } @catch (NSException *e) { }
//  ^^^^ keyword.control.exception.objc
//              ^ meta.brackets.objc
}
@end
#if 1
static int chosen;
// <- storage.modifier - comment
#else
static int dropped;
// <- comment.block.preprocessor
#endif
@implementation Runner
- (void)run {
#if 0
    [self oldWay];
//   ^^^^ comment.block.preprocessor
#else
    [self newWay];
//   ^^^^ variable.language - comment
#endif
#if 1
    [self kept];
//   ^^^^ - comment
#else
    [self skipped];
//   ^^^^ comment.block.preprocessor
#endif
}
@end
