% SYNTAX TEST "erlang.sublime-syntax"
-module(shop).
% <- punctuation.definition.keyword
%^^^^^^ keyword.control.directive
%       ^^^^ entity.name.type.class.module
-export([start/0, handle/2]).
%^^^^^^ keyword.control.directive
%        ^^^^^ entity.name.function
%             ^ punctuation.separator.arity
%                        ^ constant.numeric
-record(item, {name = "" :: string(), price = 0}).
%^^^^^^ keyword.control.directive
%       ^^^^ entity.name.type.class.record
%              ^^^^ variable.other.field
%                                     ^^^^^ variable.other.field
-define(TIMEOUT, 16#FF).
%       ^^^^^^^ entity.name.function.macro
%                ^^^^^ constant.numeric.integer
%                  ^ punctuation.separator.base-integer
-spec handle(term(), #item{}) -> ok | {error, atom()}.
%^^^^ keyword.control.directive
%     ^^^^^^ entity.name.function
handle(Msg, #item{price = P} = Item) when P > 0, is_atom(Msg) ->
% <- entity.name.function
%      ^^^ variable.other
%           ^ punctuation.definition.record
%            ^^^^ entity.name.type.class.record
%                                    ^^^^ keyword.control.guard
%                                                ^^^^^^^ support.function
%                                                             ^^ punctuation.separator.clause-head-body
    io:format("got ~p and ~10.2f~n", [Msg, 1.5e3]),
%   ^^ support.class
%      ^^^^^^ variable.function
%                  ^^ constant.other.placeholder
%                         ^^^^^^ constant.other.placeholder
%                               ^^ constant.other.placeholder
%                                          ^^^^^ constant.numeric.float
    Bin = <<Len:16/integer-unsigned, Rest/binary>>,
%         ^^ punctuation.definition.binary.begin
%                  ^^^^^^^^^^^^^^^^ storage.type
%                                               ^^ punctuation.definition.binary.end
    C = $a + $\n,
%       ^^ constant.character
%            ^^^ constant.character
    F = fun(X) -> X * 2 end, G = fun lists:map/2,
%       ^^^ storage.type.function
%                       ^^^ keyword.control
%                                    ^^^^^ entity.name.type.class.module
%                                          ^^^ variable.function
    case ?TIMEOUT of
%   ^^^^ keyword.control
%        ^^^^^^^^ constant.other.macro
        'quoted atom' -> ok;
%       ^^^^^^^^^^^^^ constant.other.symbol.quoted
%                        ^^ constant.other.symbol
        _ -> Item#item.name
%       ^ variable.language
%                      ^^^^ variable.other.field
    end,
    receive {From, Ref} -> From ! {Ref, done} after 100 -> timeout end.
%   ^^^^^^^ keyword.control
%                               ^ keyword.operator.send
%                                             ^^^^^ keyword.control
%                                                                     ^ punctuation.terminator
