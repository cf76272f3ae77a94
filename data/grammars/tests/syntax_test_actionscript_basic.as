// SYNTAX TEST "actionscript.sublime-syntax"
package com.example.game {
// <- keyword.declaration.package
//      ^^^^^^^^^^^^^^^^ entity.name.namespace
    import flash.display.Sprite;
//  ^^^^^^ keyword.control.import
    [Embed(source="ship.png")]
//  ^ meta.annotation punctuation.definition.annotation.begin
//   ^^^^^ variable.annotation
//                ^^^^^^^^^^ string.quoted.double
    public class Ship extends Sprite implements IMovable, IDrawable {
//  ^^^^^^ storage.modifier
//         ^^^^^ storage.type.class
//               ^^^^ entity.name.class
//                    ^^^^^^^ storage.modifier.inheritance
//                            ^^^^^^ entity.other.inherited-class
//                                                        ^^^^^^^^^ entity.other.inherited-class
        private static const MAX:int = 0xFF; // max
//                     ^^^^^ storage.type.variable
//                           ^^^ variable.other.readwrite
//                               ^^^ storage.type
//                                     ^^^^ constant.numeric.integer.hexadecimal
//                                           ^^^^^^ comment.line.double-slash
        public function move(dx:Number, ...rest):void {
//             ^^^^^^^^ storage.type.function
//                      ^^^^ entity.name.function
//                           ^^ meta.function.parameters variable.parameter.function
//                              ^^^^^^ storage.type
//                                      ^^^ keyword.operator.rest
//                                               ^^^^ storage.type - meta.function.parameters
            var v:Vector.<int> = new Vector.<int>(); if (re.test("a\n")) trace(/^a+\/b$/gi);
//                ^^^^^^^^^^^^ storage.type
//                               ^^^ keyword.operator.word
//                                                   ^^ keyword.control
//                                                                 ^^ constant.character.escape
//                                                                       ^^^^^ support.function
//                                                                             ^^^^^^^^^^^ string.regexp
//                                                                              ^ keyword.control.anchor
//                                                                                ^ keyword.operator.quantifier
//                                                                                 ^^ constant.character.escape
//                                                                                      ^^ keyword.other.flags
        public function get speed():Number { return this.x / 2; }
//                      ^^^ storage.modifier.accessor
//                          ^^^^^ entity.name.function
//                                           ^^^^^^ keyword.control
//                                                  ^^^^ variable.language
//                                                         ^ keyword.operator - string
