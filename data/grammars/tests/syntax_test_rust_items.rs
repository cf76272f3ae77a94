// SYNTAX TEST "rust.sublime-syntax"
use std::collections::HashMap;
// <- keyword.other
//     ^^ punctuation.accessor
//                    ^^^^^^^ support.type
#[derive(Debug, Clone)]
// <- meta.annotation punctuation.definition.annotation
//^^^^^^ meta.annotation variable.annotation
//                    ^ meta.annotation punctuation.section.annotation.end
#![allow(dead_code)]
// <- meta.annotation punctuation.definition.annotation
//^ punctuation.section.annotation.begin
pub struct Point<T: Copy> { x: T, y: T }
// <- storage.modifier
//  ^^^^^^ storage.type.struct
//         ^^^^^ entity.name.struct
//              ^ meta.generic punctuation.definition.generic.begin
//                  ^^^^ meta.generic support.type
//                      ^ punctuation.definition.generic.end
//                        ^ meta.block punctuation.section.block.begin
enum Shape { Circle(f64), Square { side: f64 } }
// <- storage.type.enum
//   ^^^^^ entity.name.enum
//                  ^^^ storage.type.primitive
trait Area: Debug + Clone { fn area(&self) -> f64; }
// <- storage.type.trait
//    ^^^^ entity.name.trait
//                          ^^ storage.type.function
//                             ^^^^ entity.name.function
//                                   ^^^^ variable.language.self
type Map<K> = HashMap<K, String>;
// <- storage.type.type
//   ^^^ entity.name.type
impl<'a, T: Area> Display for Wrapper<'a, T> where T: Clone {
// <- storage.type.impl
//   ^^ storage.modifier.lifetime
//                ^^^^^^^ entity.other.inherited-class
//                        ^^^ keyword.other
//                            ^^^^^^^ entity.name.impl
//                                           ^^^^^ keyword.other.where
    pub async fn fmt(&mut self, f: &mut Formatter<'_>, n: usize) -> Result<(), Error> {
//  ^^^ storage.modifier
//      ^^^^^ storage.modifier
//            ^^ storage.type.function
//               ^^^ meta.function entity.name.function
//                  ^ meta.function.parameters punctuation.section.parameters.begin
//                    ^^^ storage.modifier
//                        ^^^^ variable.language.self
//                              ^ variable.parameter
//                                                ^^ storage.modifier.lifetime
//                                                     ^ variable.parameter
//                                                        ^^^^^ storage.type.primitive
//                                                               ^^ keyword.operator.arrow
//                                                                  ^^^^^^ support.type
//                                                                                    ^ meta.block punctuation.section.block.begin
        let mut total = 0;
//      ^^^ storage.type
//          ^^^ storage.modifier
        'outer: for item in self.items.iter() {
//      ^^^^^^ storage.modifier.lifetime
//              ^^^ keyword.control
//                       ^^ keyword.control
//                                     ^^^^ variable.function
            match item { Some(v) if v > 0 => break 'outer, _ => continue }
//          ^^^^^ keyword.control
//                       ^^^^ support.constant
//                                        ^^ keyword.operator.arrow
//                                           ^^^^^ keyword.control
//                                                 ^^^^^^ storage.modifier.lifetime
        }
        println!("{} {:?} {name:>8.2}", total, x, name = 1.5);
//      ^^^^^^^ support.function.macro
//             ^ punctuation.definition.macro
//                ^^ constant.other.placeholder
//                   ^^^^ constant.other.placeholder
//                        ^^^^^^^^^^^ constant.other.placeholder
        let v: Vec<u8> = vec![1, 2, 3];
//             ^^^ support.type
//                ^ meta.generic punctuation.definition.generic.begin
//                 ^^ meta.generic storage.type.primitive
//                       ^^^ support.function.macro
        Ok(total?)
//      ^^ support.constant
//              ^ keyword.operator.question
    }
}
fn make() -> impl Iterator<Item = u8> { std::iter::empty::<u8>() }
//           ^^^^ storage.type.impl
//                                    ^ meta.block punctuation.section.block.begin
//                                                        ^ meta.generic punctuation.definition.generic.begin
macro_rules! square { ($x:expr) => { $x * $x }; }
// <- support.function.macro
//           ^^^^^^ entity.name.macro
//                     ^^ variable.other.macro
mod tests;
// <- storage.type.module
//  ^^^^^ entity.name.module
const MAX: u32 = 10; static mut COUNT: i64 = 0;
// <- storage.modifier
//    ^^^ constant.other
//                   ^^^^^^ storage.modifier
let doubled: Vec<i32> = xs.iter().map(|x| x * 2).filter(|&x| x > 2).collect();
//                                    ^^^ meta.function.closure.parameters
//                                     ^ variable.parameter
//                                                        ^ variable.parameter
let add = |a: i32, mut b: i32| a + b;
//         ^ variable.parameter
//                     ^ variable.parameter
//                 ^^^ storage.modifier
let flags = a | b | c;
//            ^ keyword.operator.bitwise - meta.function
spawn(move || work());
//         ^^ keyword.operator.logical
