% SYNTAX TEST "erlang.sublime-syntax"
-module(shapes). % the module
% <- punctuation.definition.directive.erlang
%^^^^^^ keyword.control.directive.erlang
%                ^^^^^^^^^^^^ comment.line.percentage.erlang
area({square, Side}) when Side > 0 -> Side * 16#FF;
% <- entity.name.function.erlang
%^^^ entity.name.function.erlang
%             ^^^^ variable.other.erlang
%                    ^^^^ keyword.control.erlang
%                                            ^^^^^ constant.numeric.erlang
greet(Name) -> io:format("Hi ~s~n\t", [Name]), 'Quoted atom', $a.
%                        ^^^^^^^^^^^ string.quoted.double.erlang
%                            ^^ constant.other.placeholder.erlang
%                                ^^ constant.character.escape.erlang
%                                              ^^^^^^^^^^^^^ constant.other.symbol.quoted.single.erlang
%                                                             ^^ constant.character.erlang
