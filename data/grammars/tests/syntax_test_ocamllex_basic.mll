(* SYNTAX TEST "ocamllex.sublime-syntax" *)
{ open Parser (* header *) }
(* <- punctuation.section.embedded.begin.ocamllex *)
(*^^^^ source.ocaml storage.type.ocaml *)
(*            ^^^^^^^^^^^^ comment.block.ocaml *)
let digit = ['0'-'9']
(* <- keyword.other.ocamllex *)
(*^ keyword.other.ocamllex *)
(*          ^^^^^^^^^ constant.other.character-class.set.ocamllex *)
rule token = parse
(* <- keyword.other.ocamllex *)
(*^^ keyword.other.ocamllex *)
(*   ^^^^^ entity.name.function.ocamllex *)
(*           ^^^^^ keyword.other.ocamllex *)
  | "if" { IF { x = 1 } } (* tok *)
(*  ^^^^ string.quoted.double.ocamllex *)
(*        ^^^^^^^^^^^^^ meta.embedded.ocaml *)
(*                  ^ constant.numeric.ocaml *)
(*                        ^^^^^^^^^ comment.block.ocaml - meta.embedded *)
