/* SYNTAX TEST "ocamlyacc.sublime-syntax" */
%{
  open Ast
(*^^^^ meta.embedded.ocaml keyword.other.ocaml *)
%}
/* <- punctuation.section.embedded.end.ocamlyacc */
%token <int> INT
/* <- keyword.other.declaration.ocamlyacc punctuation.definition.keyword.ocamlyacc */
/*^^^^ keyword.other.declaration.ocamlyacc */
/*      ^^^ meta.type.ocamlyacc storage.type.ocaml */
/*           ^^^ constant.other.token.ocamlyacc */
%token PLUS TIMES EOL
%left PLUS
/* <- keyword.other.declaration.ocamlyacc */
%start main
/*     ^^^^ entity.name.function.symbol.ocamlyacc */
%type <Ast.expr> main
/*     ^^^ meta.type.ocamlyacc support.other.module.ocaml */
%%
/* <- punctuation.separator.section.ocamlyacc */
main:
/* <- entity.name.function.rule.ocamlyacc */
    expr EOL                { $1 }
/*  ^^^^ variable.other.symbol.ocamlyacc */
/*       ^^^ constant.other.token.ocamlyacc */
/*                          ^ punctuation.section.embedded.begin.ocamlyacc */
/*                            ^^ meta.embedded.ocaml variable.language.positional.ocamlyacc */
  | expr PLUS expr %prec TIMES { Plus ($1, $3) }
/*^ keyword.operator.alternative.ocamlyacc */
/*                 ^^^^^ keyword.other.precedence.ocamlyacc */
/*                               ^^^^ meta.embedded.ocaml constant.other.constructor.ocaml */
;
/* <- punctuation.terminator.rule.ocamlyacc */
%%
let parse s = main Lexer.token (Lexing.from_string s)
/* <- meta.embedded.ocaml keyword.other.ocaml */
/*  ^^^^^ entity.name.function.ocaml */
