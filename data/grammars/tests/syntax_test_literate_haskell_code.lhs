% SYNTAX TEST "literate_haskell.sublime-syntax"
\section{Bird tracks}
This prose is not code: let x = 1 in x.
%                       ^^^ - keyword.control.haskell
> main :: IO ()
% <- punctuation.definition.bird-track.haskell
%      ^^ meta.embedded.haskell keyword.operator.double-colon.haskell
> main = do putStrLn "hi" -- greet
%        ^^ meta.embedded.haskell keyword.control.haskell
%                    ^^^^ string.quoted.double.haskell
%                         ^^^^^^^^ comment.line.double-dash.haskell
After the tracks, prose again.
% <- - meta.embedded
\begin{code}
% <- support.function.be.latex
%      ^^^^ variable.parameter.function.latex
data Tree a = Leaf | Node (Tree a) a (Tree a)
% <- meta.embedded.haskell storage.type.haskell
%    ^^^^ entity.name.type.haskell
\end{code}
% <- support.function.be.latex - meta.embedded
%    ^^^^ variable.parameter.function.latex
