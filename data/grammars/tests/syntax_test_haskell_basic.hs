-- SYNTAX TEST "haskell.sublime-syntax"
{- outer {- inner -} still -} x = 0x1F -- trailing
-- <- comment.block.haskell punctuation.definition.comment.begin.haskell
--                  ^^^^^^^^^ comment.block.haskell
--                           ^^ - comment
--                                ^^^^ constant.numeric.haskell
--                                     ^^^^^^^^^^^ comment.line.double-dash.haskell
a --> b = foldl' f 'c' "s\n\"" -- c
--^^^ - comment
--        ^^^^^^ - string
--                 ^^^ string.quoted.single.haskell
--                     ^^^^^^^ string.quoted.double.haskell
--                       ^^ constant.character.escape.haskell
--                         ^^ constant.character.escape.haskell
{-# LANGUAGE GADTs #-}
-- <- meta.preprocessor.haskell
--^ meta.preprocessor.haskell
--  ^^^^^^^^ keyword.other.preprocessor.haskell
main = do let where' = 1 in print where'
--     ^^ keyword.control.haskell
--        ^^^ keyword.control.haskell
--            ^^^^^^ - keyword
--                       ^^ keyword.control.haskell
data T = A | B deriving Show
-- <- storage.type.haskell
--^^ storage.type.haskell
--             ^^^^^^^^ storage.type.haskell
