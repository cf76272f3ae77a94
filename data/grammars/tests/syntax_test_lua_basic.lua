-- SYNTAX TEST "lua.sublime-syntax"
local s = "tab\t" .. 'q\'' .. [==[long ]] still]==] --[[ block
-- <- storage.type.lua
--^^^ storage.type.lua
--        ^^^^^^^ string.quoted.double.lua
--            ^^ constant.character.escape.lua
--                   ^^^^^ string.quoted.single.lua
--                            ^^^^^^^^^^^^^^^^^^^^^ string.quoted.other.multiline.lua
--                                                  ^^^^^^^^^^ comment.block.lua
]] function M.run(n) return n * 0x10 end -- line
-- <- comment.block.lua punctuation.definition.comment.end.lua
-- ^^^^^^^^ storage.type.function.lua
--          ^^^^^ entity.name.function.lua
--                   ^^^^^^ keyword.control.lua
--                              ^^^^ constant.numeric.lua
--                                       ^^^^^^^ comment.line.double-dash.lua
--[=[ ]] not yet ]=] x = nil
-- <- comment.block.lua
--^^^^^^^^^^^^^^^^^^ comment.block.lua
--                       ^^^ constant.language.lua
