-- SYNTAX TEST "haskell.sublime-syntax"
{-# LANGUAGE OverloadedStrings #-}
-- <- meta.preprocessor.haskell punctuation.definition.preprocessor.begin.haskell
--  ^^^^^^^^ keyword.other.preprocessor.haskell
--           ^^^^^^^^^^^^^^^^^ constant.other.extension.haskell
module Data.Shape (Shape(..), area) where
-- <- keyword.other.module.haskell
--     ^^^^^^^^^^ entity.name.namespace.haskell
--                                  ^^^^^ keyword.control.haskell
import qualified Data.Map.Strict as M
-- <- keyword.other.import.haskell
--     ^^^^^^^^^ keyword.other.import.haskell
--               ^^^^^^^^^^^^^^^ support.other.module.haskell
--                               ^^ keyword.other.import.haskell
data Shape a = Circle Double | Rect a a
-- <- storage.type.haskell
--   ^^^^^ entity.name.type.haskell
--         ^ variable.other.generic-type.haskell
--             ^^^^^^ constant.other.haskell
--                           ^ keyword.operator.guard.haskell
  deriving (Show, Eq)
--^^^^^^^^ keyword.other.deriving.haskell
class Eq a => Container f where
-- <- storage.type.class.haskell
--         ^^ keyword.operator.big-arrow.haskell
--            ^^^^^^^^^ entity.name.class.haskell
area :: (Floating a) => Shape a -> Maybe [a]
-- <- entity.name.function.haskell
--   ^^ keyword.operator.double-colon.haskell
--       ^^^^^^^^ meta.type-signature.haskell storage.type.haskell
--                   ^^ keyword.operator.big-arrow.haskell
--                              ^^ keyword.operator.arrow.haskell
--                                        ^ variable.other.generic-type.haskell
area (Circle r) = Just [pi * r ^ 2]
-- <- variable.other.haskell - meta.type-signature
--    ^^^^^^ constant.other.haskell
--              ^ keyword.operator.assignment.haskell
--                ^^^^ constant.language.haskell
area s = case s of
--       ^^^^ keyword.control.haskell
--              ^^ keyword.control.haskell
  Rect w h | w > 0, let x = w -> Nothing
--                  ^^^ keyword.control.haskell
--                            ^^ keyword.operator.arrow.haskell
  _ -> M.lookup 1 m `seq` Nothing
--     ^^ support.other.module.haskell
--                  ^^^^^ keyword.operator.function.infix.haskell
foldl' f z xs = \x -> x
--     ^ variable.other.haskell
--              ^ keyword.operator.lambda.haskell
main = go 10
  where
    go :: Int
       -> IO ()
--     ^^ meta.type-signature.haskell keyword.operator.arrow.haskell
--        ^^ storage.type.haskell
    go n = print n
--  ^^ - meta.type-signature
--     ^ variable.other.haskell - meta.type-signature
lookup', find' :: Eq k => k -> [(k, v)] -> Maybe v
-- <- entity.name.function.haskell
--       ^^^^^ entity.name.function.haskell
main' = do let where' = 1 in print where'
--             ^^^^^^ variable.other.haskell - keyword
