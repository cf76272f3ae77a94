-- SYNTAX TEST "sql.sublime-syntax"
SELECT name, 'it''s' FROM users WHERE id = 42 AND x IS NOT NULL; -- trailing
-- <- keyword.other.sql
--^^^^ keyword.other.sql
--           ^^^^^^^ string.quoted.single.sql
--              ^^ constant.character.escape.sql
--                   ^^^^ keyword.other.sql
--                                         ^^ constant.numeric.sql
--                                            ^^^ keyword.operator.logical.sql
--                                                         ^^^^ constant.language.sql
--                                                               ^^^^^^^^^^^ comment.line.double-dash.sql
/* block
-- <- comment.block.sql
--^^^^^^ comment.block.sql
comment */ create table if not exists accounts (id integer primary key);
-- <- comment.block.sql
--^^^^^^^^ comment.block.sql
--         ^^^^^^ keyword.other.ddl.sql
--                                    ^^^^^^^^ entity.name.function.sql
--                                                 ^^^^^^^ storage.type.sql
--                                                         ^^^^^^^ keyword.other.sql
SELECT a #> '{x}' FROM t;
--       ^^ - comment
# mysql comment
-- <- comment.line.number-sign.sql
--^^^^^^^^^^^^^ comment.line.number-sign.sql
