-- SYNTAX TEST "applescript.sublime-syntax"
(* outer (* inner *) still *) set x to "say \"hi\"" -- trailing
-- <- comment.block.applescript punctuation.definition.comment.begin.applescript
--                  ^^^^^^^^^ comment.block.applescript
--                            ^^^ keyword.other.applescript - comment
--                                     ^^^^^^^^^^^^ string.quoted.double.applescript
--                                          ^^ constant.character.escape.applescript
--                                                  ^^^^^^^^^^^ comment.line.applescript
tell application "Finder" to repeat 3 times # hash comment
-- <- keyword.control.applescript
--^^ keyword.control.applescript
--                           ^^^^^^ keyword.control.applescript
--                                  ^ constant.numeric.applescript
--                                          ^^^^^^^^^^^^^^ comment.line.applescript
on greet(name)
-- <- keyword.control.applescript
-- ^^^^^ entity.name.function.applescript
