(* SYNTAX TEST "ocamllex.sublime-syntax" *)
{
  open Parser
(*^^^^ meta.embedded.ocaml keyword.other.ocaml *)
  exception Eof
}
(* <- punctuation.section.embedded.end.ocamllex *)
let digit = ['0'-'9']
(* <- keyword.other.ocamllex *)
(*  ^^^^^ entity.name.type.regexp.ocamllex *)
(*          ^ punctuation.definition.set.begin.ocamllex *)
(*           ^^^ string.quoted.single.ocaml *)
(*              ^ keyword.operator.range.ocamllex *)
rule token = parse
(* <- keyword.other.ocamllex *)
(*   ^^^^^ entity.name.function.ocamllex *)
(*           ^^^^^ keyword.other.ocamllex *)
  | [' ' '\t'] { token lexbuf }
(*^ keyword.operator.regexp.ocamllex *)
(*             ^ punctuation.section.embedded.begin.ocamllex *)
(*               ^^^^^ meta.embedded.ocaml variable.other.ocaml *)
  | digit+ as n { INT (int_of_string n) }
(*       ^ keyword.operator.regexp.ocamllex *)
(*         ^^ keyword.other.ocamllex *)
(*                ^^^ meta.embedded.ocaml constant.other.constructor.ocaml *)
  | "let" { LET { pos = 1 } }
(*  ^^^^^ string.quoted.double.ocaml *)
(*                          ^ punctuation.section.embedded.end.ocamllex *)
  | eof { raise Eof }
(*  ^^^ constant.language.eof.ocamllex *)
and comment depth = parse
(*  ^^^^^^^ entity.name.function.ocamllex *)
(*          ^^^^^ variable.parameter.ocamllex *)
  | _ { comment depth lexbuf }
(*  ^ constant.language.any.ocamllex *)
