/* SYNTAX TEST "ocamlyacc.sublime-syntax" */
%{ let depth = 0 %}
/* <- punctuation.section.embedded.begin.ocamlyacc */
/* ^^^ meta.embedded.ocaml storage.type.ocaml */
/*               ^^ punctuation.section.embedded.end.ocamlyacc */
%token <int> INT /* numbers */
/* <- keyword.other.declaration.ocamlyacc */
/*^^^^ keyword.other.declaration.ocamlyacc */
/*     ^^^^^ storage.type.ocamlyacc */
/*               ^^^^^^^^^^^^^ comment.block.ocamlyacc */
%%
/* <- punctuation.separator.section.ocamlyacc */
expr: INT { $1 + 1 } (* action *)
/* <- entity.name.function.ocamlyacc */
/*^^ entity.name.function.ocamlyacc */
/*         ^^^^^^^ meta.embedded.ocaml */
/*               ^ constant.numeric.ocaml */
/*                   ^^^^^^^^^^^^ comment.block.ocaml */
