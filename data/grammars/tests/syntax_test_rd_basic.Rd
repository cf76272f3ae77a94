% SYNTAX TEST "rd.sublime-syntax"
\name{square} % the topic
% <- keyword.other.section.rd
%^^^^ keyword.other.section.rd
%    ^ punctuation.definition.group.begin.rd
%             ^^^^^^^^^^^ comment.line.percentage.rd
\description{Squares \code{x}; 50\% off.}
% <- keyword.other.section.rd
%^^^^^^^^^^^ keyword.other.section.rd
%                    ^^^^^ support.function.rd
%                                ^^ constant.character.escape.rd - comment
