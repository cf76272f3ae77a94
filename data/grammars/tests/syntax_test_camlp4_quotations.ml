(* SYNTAX TEST "camlp4.sublime-syntax" *)
let e = <:expr< 1 + $int:x$ >> in
(*      ^^ punctuation.definition.quotation.begin.camlp4 *)
(*        ^^^^ meta.quotation.camlp4 entity.name.tag.quotation.camlp4 *)
(*              ^ meta.quotation.camlp4 constant.numeric.integer.decimal.ocaml *)
(*                  ^ punctuation.section.antiquotation.begin.camlp4 *)
(*                   ^^^ entity.name.tag.antiquotation.camlp4 *)
(*                       ^ meta.antiquotation.camlp4 variable.other.ocaml - meta.quotation *)
(*                          ^^ punctuation.definition.quotation.end.camlp4 *)
(*                             ^^ keyword.other.ocaml - meta.quotation *)
EXTEND Gram
(* <- keyword.other.camlp4 *)
  expr: LEVEL "top" [ [ "let"; p = patt -> << let $p$ >> ] ];
(*      ^^^^^ keyword.other.camlp4 *)
(*                                         ^^ punctuation.definition.quotation.begin.camlp4 *)
END;;
(* <- keyword.other.camlp4 *)
