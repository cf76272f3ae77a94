:: SYNTAX TEST "batch_file.sublime-syntax"
@echo off
:: <- keyword.operator.at
::    ^^^ constant.language
REM This is a comment & not a command
:: <- comment.line.rem keyword.declaration.rem
::                    ^^^^^ comment.line.rem
  rem indented
::^^^^^^^^^^^^ comment.line.rem
:: colon comment
:: ^^^^^ comment.line.colon
   :start_here
:: ^ punctuation.definition.label
::  ^^^^^^^^^^ entity.name.label
remark.txt
:: <- - comment
echo Hello %USERNAME%, path is %~dp0 & goto :eof
:: <- support.function.builtin.echo
::   ^^^^^ string.unquoted.echo
::         ^^^^^^^^^^ variable.other.readwrite
::         ^ punctuation.definition.variable.begin
::                             ^^^^^ variable.parameter
::                                   ^ keyword.operator - string
::                                     ^^^^ keyword.control.flow.goto
::                                           ^^^ variable.label
echo.
:: <- support.function.builtin.echo
::  ^ punctuation.separator.echo
setlocal EnableDelayedExpansion
:: <- support.function.builtin
::       ^^^^^^^^^^^^^^^^^^^^^^ constant.language
set "NAME=some value" & set /a COUNT=(COUNT+1)*2 & set x=!NAME:~0,4!
:: <- support.function.builtin.set
::   ^^^^ variable.other.readwrite
::       ^ keyword.operator.assignment
::        ^^^^^^^^^^ string.unquoted
::                    ^ keyword.operator - string
::                          ^^ variable.parameter.option
::                                    ^^^^^ variable.other.readwrite
::                                         ^ keyword.operator.arithmetic
::                                          ^ constant.numeric
::                                            ^ keyword.operator.arithmetic
::                                                       ^^^^^^^^^^^ variable.other.readwrite.delayed
::                                                            ^^ keyword.operator.substring
set /p ANSWER=Continue? 
::  ^^ variable.parameter.option
::     ^^^^^^ variable.other.readwrite
::            ^^^^^^^^^ string.unquoted
echo:Ready & nmake -f Makefile.w32 %1 2>&1
:: <- support.function.builtin.echo
::  ^ punctuation.separator.echo
::   ^^^^^ string.unquoted.echo
::           ^^^^^ variable.function
::                 ^^ - variable.function
::                                  ^^^ - variable.function
  ..\bin\tool.exe /q && cl /nologo main.c
::^^^^^^^^^^^^^^^ variable.function
::                      ^^ variable.function
::                                 ^^^^^^ - variable.function
