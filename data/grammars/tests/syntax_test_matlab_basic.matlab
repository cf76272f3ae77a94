% SYNTAX TEST "matlab.sublime-syntax"
function [a, b] = split(x) % helper
% <- storage.type.function.matlab
%^^^^^^^ storage.type.function.matlab
%                 ^^^^^ entity.name.function.matlab
%                          ^^^^^^^^ comment.line.percentage.matlab
y = x' + 'it''s' + "say ""hi""" + 1.5e3;
%   ^^ - string
%        ^^^^^^^ string.quoted.single.matlab
%           ^^ constant.character.escape.matlab
%                  ^^^^^^^^^^^^ string.quoted.double.matlab
%                                 ^^^^^ constant.numeric.matlab
%{
% <- comment.block.percentage.matlab
%^ comment.block.percentage.matlab
  still a comment, if x
  %{
  nested
  %}
  ...still
%    ^^^^^ comment.block.percentage.matlab
%}
if y end
% <- keyword.control.matlab - comment
%^ keyword.control.matlab - comment
%    ^^^ keyword.control.matlab
