// SYNTAX TEST "objective_c.sublime-syntax"
#import <Foundation/Foundation.h>
//^^^^^ keyword.control.import.objc
//      ^^^^^^^^^^^^^^^^^^^^^^^^^ string.quoted.other.lt-gt.include.objc
@interface Greeter : NSObject
// <- punctuation.definition.storage.type.objc
//^^^^^^^^ storage.type.objc
//         ^^^^^^^ entity.name.type.objc
- (void)greet:(NSString *)name;
//      ^^^^^ entity.name.function.objc
@end
// <- storage.type.objc
//^^ storage.type.objc
NSString *s = @"hi\n"; BOOL b = YES;
//            ^^^^^^^ string.quoted.double.objc
//                ^^ constant.character.escape.objc
//                     ^^^^ storage.type.objc
//                              ^^^ constant.language.objc
- (id)init { self = [[Foo alloc] init]; return self; }
//                  ^ punctuation.section.brackets.begin.objc
//                                      ^^^^^^ - meta.attribute
int after = 1;
// <- - meta.attribute
//^ - meta.attribute
