-- SYNTAX TEST "lua.sublime-syntax"
local function add(a, b, ...)
-- <- storage.modifier.local
--    ^^^^^^^^ storage.type.function
--             ^^^ entity.name.function
--                 ^ variable.parameter
--                       ^^^ variable.parameter
  return a + b
--^^^^^^ keyword.control
end
-- <- keyword.control
function M.util.helper:run(self2)
--       ^^^^^^^ entity.name.namespace
--              ^^^^^^ entity.name.namespace
--                    ^ punctuation.accessor
--                     ^^^ entity.name.function
--                         ^^^^^ variable.parameter
end
local s = [==[ long ]] still ]==] .. "tab\t" .. 'q\'' .. #t
--        ^^^^ punctuation.definition.string.begin
--            ^^^^^^^^^^^^^^^ string.quoted.other.multiline
--                           ^^^^ punctuation.definition.string.end
--                                ^^ keyword.operator.concatenation
--                                       ^^ constant.character.escape
--                                                ^^ constant.character.escape
--                                                       ^ keyword.operator.length
--[==[ block
  ]] still comment
]==] x = 0x1p4 + 0xA.8 + 1e-3 + 42
-- <- comment.block
--   ^ variable.other - comment
--       ^^^^^ constant.numeric.hexadecimal
--               ^^^^^ constant.numeric.hexadecimal
--                       ^^^^ constant.numeric.decimal
--                              ^^ constant.numeric
--[[ simple ]] y = nil
-- <- comment.block
--                 ^^^ constant.language.null
for i, v in ipairs(t) do goto continue end
-- <- keyword.control.loop
--       ^^ keyword.control
--          ^^^^^^ support.function
--                       ^^^^ keyword.control
--                            ^^^^^^^^ variable.label
::continue::
-- <- meta.label punctuation.definition.label.begin
--^^^^^^^^ entity.name.label
if x ~= 1 and not y then print(string.format("%d", x)) end
--   ^^ keyword.operator.comparison
--        ^^^ keyword.operator.logical
--                       ^^^^^ support.function
--                             ^^^^^^ support.class
--                                    ^^^^^^ support.function
local cb = function(e) end
--    ^^ entity.name.function
--                  ^ variable.parameter
obj:method "arg"
--  ^^^^^^ variable.function
local x <const> = 5 -- trailing
--      ^^^^^^^ storage.modifier
--                  ^^^^^^^^^^^ comment.line.double-dash
