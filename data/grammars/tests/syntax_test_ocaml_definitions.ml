(* SYNTAX TEST "ocaml.sublime-syntax" *)
open Printf
(* <- keyword.other.ocaml *)
(*   ^^^^^^ support.other.module.ocaml *)
module StringMap = Map.Make (String)
(* <- keyword.other.ocaml *)
(*     ^^^^^^^^^ entity.name.namespace.ocaml *)
(*                 ^^^ support.other.module.ocaml *)
type 'a tree = Leaf | Node of 'a tree * 'a * 'a tree [@@deriving show]
(* <- keyword.other.ocaml *)
(*   ^^ variable.other.type.ocaml *)
(*      ^^^^ entity.name.type.ocaml *)
(*             ^^^^ constant.other.constructor.ocaml *)
(*                  ^ keyword.operator.pipe.ocaml *)
(*                         ^^ keyword.other.ocaml *)
(*                                                   ^ meta.annotation.ocaml punctuation.section.annotation.begin.ocaml *)
(*                                                      ^^^^^^^^ storage.type.annotation.ocaml *)
let rec depth ?(acc = 0) ~f = function
(* <- keyword.other.ocaml *)
(*  ^^^ keyword.other.ocaml *)
(*      ^^^^^ entity.name.function.ocaml *)
(*            ^ punctuation.definition.parameter.ocaml *)
(*                        ^ variable.parameter.ocaml *)
(*                            ^^^^^^^^ keyword.control.ocaml *)
  | Leaf -> 0
(*       ^^ keyword.operator.arrow.ocaml *)
  | Node (l, _, r) -> 1 + max (depth l) (depth r)
(*           ^ keyword.operator.wildcard.ocaml *)
let answer = 42 in
(*  ^^^^^^ entity.name.variable.ocaml *)
(*              ^^ keyword.other.ocaml *)
exception Not_ready of string
(* <- keyword.other.ocaml *)
(*        ^^^^^^^^^ entity.name.type.exception.ocaml *)
(*                     ^^^^^^ storage.type.ocaml *)
let () = if x > 0 then raise Not_found else print_endline "ok";;
(*  ^^ constant.language.unit.ocaml *)
(*       ^^ keyword.control.ocaml *)
(*                     ^^^^^ support.function.ocaml *)
(*                                                            ^^ punctuation.terminator.ocaml *)
let x = `Red :: [] and y = r := !r + 1 mod 3
(*      ^^^^ constant.other.variant.ocaml *)
(*           ^^ keyword.operator.cons.ocaml *)
(*              ^^ constant.language.empty-list.ocaml *)
(*                           ^^ keyword.operator.assignment.ocaml *)
(*                                     ^^^ keyword.operator.word.ocaml *)
let end' = done' + 1
(*  ^^^^ entity.name.variable.ocaml - keyword *)
(*         ^^^^^ variable.other.ocaml - keyword *)
