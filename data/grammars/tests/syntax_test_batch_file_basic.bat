:: SYNTAX TEST "batch_file.sublime-syntax"
@echo off
:: <- keyword.operator.at.dosbatch
::^^^ support.function.builtin.dosbatch
rem a remark
:: <- comment.line.rem.dosbatch
::^^^^^^^^^^ comment.line.rem.dosbatch
:: a colon comment
:: <- comment.line.colon.dosbatch
::^^^^^^^^^^^^^^^^ comment.line.colon.dosbatch
:loop
::^^^ entity.name.label.dosbatch
set "name=%USERPROFILE%\x" & echo !delayed! %~dp0 ^& done
:: <- support.function.builtin.dosbatch
::^ support.function.builtin.dosbatch
::  ^^^^^^^^^^^^^^^^^^^^^^ string.quoted.double.dosbatch
::        ^^^^^^^^^^^^^ variable.other.readwrite.dosbatch
::                                ^^^^^^^^^ variable.other.readwrite.delayed.dosbatch
::                                          ^^^^^ variable.parameter.dosbatch
::                                                ^^ constant.character.escape.dosbatch
if exist file.txt goto loop
:: <- keyword.control.dosbatch
:: ^^^^^ keyword.control.dosbatch
::                ^^^^ keyword.control.dosbatch
remark=1
:: <- - comment
::^^^^ - comment
REM.
:: <- comment.line.rem.dosbatch
::^^ comment.line.rem.dosbatch
for %%i in (*.txt) do echo %%~nxi
::  ^^^ variable.parameter.dosbatch
::                         ^^^^^^ variable.parameter.dosbatch
