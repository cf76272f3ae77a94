-- SYNTAX TEST "applescript.sublime-syntax"
on greet(personName, times)
-- <- keyword.declaration.handler
-- ^^^^^ entity.name.function.handler
--       ^^^^^^^^^^ meta.function.parameters variable.parameter
    repeat with i from 1 to times
--  ^^^^^^ keyword.control
--         ^^^^ keyword.control
    end repeat
--  ^^^^^^^^^^ keyword.control.end
    try
        return «class ktxt»
--      ^^^^^^ keyword.control
--             ^^^^^^^^^^^^ constant.other.raw
    on error errMsg number errNum
--  ^^^^^^^^ keyword.control.exception
--                  ^^^^^^ keyword.control.exception
    end try
end greet
-- <- keyword.control.end
to findItem of theList given target:value
-- <- keyword.declaration.handler
-- ^^^^^^^^ entity.name.function
--          ^^ keyword.other.reference
--             ^^^^^^^ variable.parameter
--                           ^^^^^^ entity.name.label
--                                  ^^^^^ variable.parameter
