REM SYNTAX TEST "batch_file.sublime-syntax"
if /i not "%1"=="help" (echo no help) else (echo help ^& more)
REM <- keyword.control.conditional.if
REM^^ variable.parameter.option
REM   ^^^ keyword.operator.logical
REM       ^^^^ string.quoted.double
REM        ^^ variable.parameter
REM           ^^ keyword.operator.comparison
REM                    ^ punctuation.section.group.begin
REM                          ^^^^^^^ meta.group string.unquoted.echo
REM                                 ^ punctuation.section.group.end - string
REM                                   ^^^^ keyword.control.conditional.else
REM                                                   ^^ constant.character.escape
IF EXIST build\out.txt del build\out.txt >nul 2>&1
REM <- keyword.control.conditional
REM^^^^^ keyword.other.condition
REM                    ^^^ support.function.builtin
REM            ^^^ - support
REM                                      ^ keyword.operator.redirection
REM                                       ^^^ constant.language.device
REM                                           ^^^^ keyword.operator.redirection
if errorlevel 1 exit /b 2
REM^^^^^^^^^^ keyword.other.condition
REM             ^^^^ keyword.control.flow.exit
REM                  ^^ variable.parameter.option
REM                     ^ constant.numeric
if %x% GEQ 10 call :sub arg | find "x"
REM    ^^^ keyword.operator.comparison
REM           ^^^^ keyword.control.flow.call
REM                 ^^^ variable.label
REM                         ^ keyword.operator.pipe
REM                           ^^^^ support.function.builtin
for /f "tokens=1,2 delims=," %%a in ('type list.txt') do echo %%~nxa && echo ok
REM <- keyword.control.loop.for
REM ^^ variable.parameter.option
REM    ^^^^^^^^^^^^^^^^^^^^^ string.quoted.double
REM                          ^^^ variable.other.loop
REM                              ^^ keyword.control.loop.in
REM                                  ^^^^^^^^^^^^^^^ string.quoted.single
REM                                                   ^^ keyword.control.loop.do
REM                                                      ^^^^ support.function.builtin.echo
REM                                                           ^^^^^^ variable.other.loop
REM                                                                  ^^ keyword.operator.logical
for %%f in (*.txt) do (
REM        ^^^^^^^ meta.group.for-set
    rem inside a block
REM ^^^^^^^^^^ comment.line.rem
  echo %%f)
REM    ^^^ variable.other.loop
REM       ^ punctuation.section.group.end - string
robocopy src dst /MIR & xcopy a b & powershell -NoProfile -Command "x"
REM <- support.function.builtin
REM              ^^^^ variable.parameter.option
REM                     ^^^^^ support.function.builtin
REM                                 ^^^^^^^^^^ support.function.builtin
if errorlevel 1 goto:eof & call:cleanup
REM             ^^^^ keyword.control.flow.goto
REM                 ^^^^ - variable.function
REM                  ^^^ variable.label
REM                             ^^^^^^^ variable.label
