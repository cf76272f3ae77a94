% SYNTAX TEST "literate_haskell.sublime-syntax"
> main = print 42 -- bird
% <- punctuation.definition.bird-track.haskell
% ^^^^ meta.embedded.haskell
%              ^^ meta.embedded.haskell constant.numeric.haskell
%                 ^^^^^^^ comment.line.double-dash.haskell
Some text, not code: 42 % a note
%                    ^^ - constant.numeric.haskell
%                       ^^^^^^^^ comment.line.percentage.tex
\begin{code}
%      ^^^^ variable.parameter.function.latex
f x = x + 1 {- c -}
% <- meta.embedded.haskell
%^^^^^^ meta.embedded.haskell
%         ^ constant.numeric.haskell
%           ^^^^^^^ comment.block.haskell
\end{code}
% <- support.function.be.latex - meta.embedded
%^^^ support.function.be.latex - meta.embedded
