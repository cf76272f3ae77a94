% SYNTAX TEST "matlab.sublime-syntax"
classdef (Sealed) Account < handle
% <- storage.type.class
%         ^^^^^^ storage.modifier
%                 ^^^^^^^ entity.name.class
%                           ^^^^^^ entity.other.inherited-class
  properties (Access = private)
% ^^^^^^^^^^ keyword.declaration
  methods
% ^^^^^^^ keyword.declaration
    function obj = deposit(obj, amount)
%            ^^^ variable.parameter.output
%                  ^^^^^^^ entity.name.function
