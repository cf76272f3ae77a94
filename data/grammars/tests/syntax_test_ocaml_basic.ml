(* SYNTAX TEST "ocaml.sublime-syntax" *)
(* outer (* inner *) "a *) b" still *) let rec fact n = 0x1F
(* <- comment.block.ocaml punctuation.definition.comment.begin.ocaml *)
(*                  ^^^^^^^^^^^^^^^^^^ comment.block.ocaml *)
(*                                     ^^^ storage.type.ocaml - comment *)
(*                                             ^^^^ entity.name.function.ocaml *)
(*                                                      ^^^^ constant.numeric.ocaml *)
let s = "tab\t" ^ {id|raw \n |}|id} and c = 'x' in
(*      ^^^^^^^ string.quoted.double.ocaml *)
(*          ^^ constant.character.escape.ocaml *)
(*                ^^^^^^^^^^^^^^^^^ string.quoted.other.ocaml *)
(*                        ^^ - constant.character.escape *)
(*                                          ^^^ string.quoted.single.ocaml *)
(*                                             ^^^ - string *)
match x with true -> 1 | _ -> 2
(* <- keyword.control.ocaml *)
(*^^^ keyword.control.ocaml *)
(*      ^^^^ keyword.control.ocaml *)
(*           ^^^^ constant.language.ocaml *)
