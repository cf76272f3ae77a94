% SYNTAX TEST "matlab.sublime-syntax"
function [out, n] = scale_all(x, ~, factor) % scale
% <- storage.type.function
%         ^^^^^^ variable.parameter.output
%                   ^^^^^^^^^ entity.name.function
%                             ^ meta.function.parameters variable.parameter
%                                ^ variable.language.ignored
%                                   ^^^^^^ variable.parameter
%                                           ^^^^^^^ comment.line.percentage
  y = x' * A.' + [1 2]'; s = 'it''s'; t = "say ""hi""";
%     ^^ - string
%      ^ keyword.operator.transpose
%           ^^ - string
%            ^ keyword.operator.transpose
%                    ^^ - string
%                            ^^^^^^^ string.quoted.single
%                               ^^ constant.character.escape
%                                         ^^^^^^^^^^^^ string.quoted.double
%                                                     ^ - string
  z = 3.5e-2 + 2i - .5 + 0x1F; fprintf('%5.2f\n', z);
%     ^^^^^^ constant.numeric
%               ^ storage.type.imaginary
%      ^^ constant.numeric
%                        ^^^^ constant.numeric.integer.hexadecimal
%                              ^^^^^^^ support.function.builtin
%                                       ^^^^^ constant.other.placeholder
%                                            ^^ constant.character.escape
  if a ~= b && ~isempty(c), disp(pi); elseif a == 1, return; end
% ^^ keyword.control
%      ^^ keyword.operator.comparison
%           ^^ keyword.operator.logical
%               ^^^^^^^ support.function
%                                ^^ constant.language
%                                     ^^^^^^ keyword.control
%                                                            ^^^ keyword.control
  total = sum(x(:, end), ...  the rest
%                        ^^^ punctuation.separator.continuation
%                             ^^^^^^^^ comment.line.continuation
  f = @(t) t.^2;
%     ^ storage.type.function-handle
%           ^^ keyword.operator.arithmetic
%{
  block comment
%}
% <- comment.block punctuation.definition.comment.end
%% Section title
% <- comment.line.double-percentage
%  ^^^^^^^^^^^^^ entity.name.section
plot(x, y); n = numel(x); z = uint8(250); h = figure;
% <- support.function.builtin
%               ^^^^^ support.function.builtin
%                             ^^^^^ support.function.builtin
%                                             ^^^^^^ support.function.builtin
