% SYNTAX TEST "rd.sublime-syntax"
\name{square}
% <- keyword.other.section.rd punctuation.definition.backslash.rd
%     ^^^^^^ markup.heading.rd entity.name.section.rd
\title{Square a \code{number}}
%               ^^^^^ support.function.code.rd
%                     ^^^^^^ entity.name.section.rd markup.raw.inline.rd
\description{Uses \link[base]{Arithmetic} and \emph{care}.}
% <- keyword.other.section.rd
%                  ^^^^ support.function.link.rd
%                       ^^^^ entity.name.namespace.rd
%                             ^^^^^^^^^^ string.other.link.rd
%                                                   ^^^^ markup.italic.rd
\examples{
x <- function(a) { a^2 } # R code
% <- source.r entity.name.function.r
%    ^^^^^^^^ source.r storage.type.function.r
%                        ^^^^^^^^ comment.line.number-sign.r
\dontrun{square(2)}
% <- keyword.other.section.rd
%        ^^^^^^ variable.function.r
}
% <- punctuation.definition.arguments.end.rd - source.r
\keyword{math} % a comment
% <- keyword.other.section.rd
%              ^^^^^^^^^^^ comment.line.percentage.rd
\arguments{\item{x}{a number, see \code{\link{sqrt}}}}
%                ^ variable.parameter.rd
%                                             ^^^^ string.other.link.rd
