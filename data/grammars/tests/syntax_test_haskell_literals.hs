-- SYNTAX TEST "haskell.sublime-syntax"
greeting = "tab\t\NUL\1234\x7F \^A \&done \q"
--         ^ punctuation.definition.string.begin.haskell
--             ^^ constant.character.escape.haskell
--               ^^^^ constant.character.escape.haskell
--                   ^^^^^ constant.character.escape.haskell
--                        ^^^^ constant.character.escape.haskell
--                             ^^^ constant.character.escape.haskell
--                                 ^^ constant.character.escape.haskell
--                                        ^^ invalid.illegal.escape.haskell
chars = ['a', '\n', '\'', x']
--       ^^^ string.quoted.single.haskell
--            ^^^^ string.quoted.single.haskell
--                  ^^^^ string.quoted.single.haskell
--                        ^^ variable.other.haskell - string
nums = [42, 0xFF, 0o17, 0b1010, 1_000_000, 3.14, 6.02e23, 1e-3]
--      ^^ constant.numeric.integer.decimal.haskell
--          ^^^^ constant.numeric.integer.hexadecimal.haskell
--                ^^^^ constant.numeric.integer.octal.haskell
--                      ^^^^^^ constant.numeric.integer.binary.haskell
--                              ^^^^^^^^^ constant.numeric.integer.decimal.haskell
--                                         ^^^^ constant.numeric.float.haskell
--                                               ^^^^^^^ constant.numeric.float.haskell
--                                                        ^^^^ constant.numeric.float.haskell
{- outer {- nested -} still -} x = 1
-- <- comment.block.haskell
--          ^^^^^^ comment.block.haskell comment.block.haskell
--                    ^^^^^ comment.block.haskell
--                             ^ variable.other.haskell - comment
y = a --> b -- real comment
--    ^^^ keyword.operator.haskell - comment
--          ^^^^^^^^^^^^^^^ comment.line.double-dash.haskell
-- | Haddock text
-- <- comment.line.double-dash.documentation.haskell
