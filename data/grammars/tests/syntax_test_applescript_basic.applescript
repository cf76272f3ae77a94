-- SYNTAX TEST "applescript.sublime-syntax"
property greeting : "Hello \"you\"" -- a property
-- <- keyword.declaration.property
--       ^^^^^^^^ variable.other.property
--                  ^^^^^^^^^^^^^^^ string.quoted.double
--                         ^^ constant.character.escape
--                                  ^^^^^^^^^^^^^ comment.line
(* outer (* inner *) still outer *) set x to 3.5
-- <- comment.block
--                                  ^^^ keyword.other.command - comment
--                                        ^^ keyword.other.reference
--                                           ^^^ constant.numeric
tell application "Finder" # hash comment
-- <- keyword.control
--   ^^^^^^^^^^^ support.class
--                        ^^^^^^^^^^^^^^ comment.line
    if x is greater than 2 and name of file 1 does not contain "a" then
--  ^^ keyword.control
--       ^^^^^^^^^^^^^^^ keyword.operator.word
--                         ^^^ keyword.operator.word
--                                  ^^ keyword.other.reference
--                                     ^^^^ support.class
--                                            ^^^^^^^^^^^^^^^^ keyword.operator.word
--                                                                 ^^^^ keyword.control
        display dialog greeting & |my var| buttons {"OK"}
--      ^^^^^^^^^^^^^^ support.function.command
--                              ^ keyword.operator
--                                ^^^^^^^^ variable.other.quoted
    end if
--  ^^^^^^ keyword.control.end
end tell
-- <- keyword.control.end
set y to true ≠ missing value
--       ^^^^ constant.language
--            ^ keyword.operator.comparison
--              ^^^^^^^^^^^^^ constant.language
do shell script "ls" & POSIX path of (path to desktop)
-- <- support.function.command
--                     ^^^^^^^^^^ support.class
--                                    ^^^^^^^ support.function.command
