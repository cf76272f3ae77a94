-- SYNTAX TEST "sql.sublime-syntax"
CREATE TABLE IF NOT EXISTS public.users (
-- <- keyword.other.create
--     ^^^^^ keyword.other
--                  ^^^^^^ keyword.other
--                         ^^^^^^^^^^^^ entity.name.function
    id serial PRIMARY KEY,
--     ^^^^^^ storage.type
--            ^^^^^^^ keyword.other
    "full name" varchar(255) NOT NULL DEFAULT 'it''s',
--  ^^^^^^^^^^^ meta.identifier.quoted
--              ^^^^^^^ storage.type
--                      ^^^ constant.numeric
--                               ^^^^ constant.language.null
--                                            ^^^^^^^ string.quoted.single
--                                               ^^ constant.character.escape
    created_at timestamp with time zone
--             ^^^^^^^^^ storage.type
);
create or replace view active_users as select * from users;
-- <- keyword.other.create
--                     ^^^^^^^^^^^^ entity.name.function
--                                     ^^^^^^ keyword.other.dml
create unique index idx_name on users (email);
--                  ^^^^^^^^ entity.name.function
--                              ^^^^^ entity.name.table
CREATE FUNCTION add(a integer, b integer) RETURNS integer AS $$
--              ^^^ entity.name.function
--                                                           ^^ punctuation.definition.string.begin
    SELECT a + b;
--  ^^^^^^ meta.function.body keyword.other.dml - string
$$ LANGUAGE sql;
-- <- punctuation.definition.string.end
SELECT u.id, COUNT(*) AS n, `odd` FROM users u
-- <- keyword.other.dml
--      ^ punctuation.accessor
--           ^^^^^ support.function
--                 ^ keyword.operator
--                           ^^^ meta.identifier.quoted
LEFT JOIN orders o ON o.user_id = u.id AND o.total >= 1.5e2
-- <- keyword.other.dml
--                                     ^^^ keyword.operator.logical
--                                                 ^^ keyword.operator.comparison
--                                                    ^^^^^ constant.numeric
WHERE name LIKE 'a%' AND deleted IS NOT NULL /* nested /* inner */ still */
--         ^^^^ keyword.operator
--                                           ^^ comment.block punctuation.definition.comment.begin
--                                                                 ^^^^^ comment.block
GROUP BY 1 HAVING count(*) > 0 ORDER BY n DESC LIMIT 10;
-- <- keyword.other
--                                        ^^^^ keyword.other
--                                                     ^ punctuation.terminator
UPDATE t SET x = CASE WHEN y THEN 1 ELSE 0 END WHERE id = :id;
--               ^^^^ keyword.control
--                                         ^^^ keyword.control
--                                                        ^^^ variable.other.placeholder
drop table if exists old_stuff cascade;
--                   ^^^^^^^^^ entity.name.function
DO $body$ BEGIN PERFORM pg_catalog.set_config('search_path', $$x$$, false); END $body$;
-- <- keyword.other.dml
-- ^^^^^^ punctuation.definition.string.begin
--              ^^^^^^^ meta.function.body keyword.control
--                                 ^^^^^^^^^^ variable.function - keyword
--                                                           ^^^^^ string.quoted.dollar
--                                                                              ^^^^^^ punctuation.definition.string.end
--                                                                                    ^ punctuation.terminator - meta.function.body
CREATE FUNCTION upper_name(t citext) RETURNS text LANGUAGE sql AS
$$
    SELECT upper(t.name) FROM users u WHERE u.key = 'k'::regclass AND u.type = $1::text;
--         ^^^^^ support.function
--                 ^^^^ - keyword
--                                            ^^^ - keyword
--                                                     ^^ keyword.operator.cast
--                                                       ^^^^^^^^ storage.type - variable
--                                                                      ^^^^ - keyword
--                                                                             ^^ variable.other.placeholder
--                                                                                 ^^^^ storage.type
$$;
-- <- punctuation.definition.string.end
SELECT 1;
-- <- keyword.other.dml - meta.function.body
SELECT 1 WHERE EXISTS (SELECT 1) AND NOT exists(SELECT 2);
--             ^^^^^^ keyword.operator.logical - support.function
--                                       ^^^^^^ keyword.operator.logical - support.function
INSERT INTO audit.log (id, user_id) VALUES (1, 2);
--     ^^^^ keyword.other
--          ^^^^^^^^^ - variable.function
--                                  ^^^^^^ keyword.other.dml
    owner int REFERENCES users(id) ON DELETE CASCADE,
--            ^^^^^^^^^^ keyword.other
--                       ^^^^^ - variable.function
