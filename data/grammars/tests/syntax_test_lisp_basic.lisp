; SYNTAX TEST "lisp.sublime-syntax"
#| outer #| inner |# still |# (defun square (x) (* x x)) ; c
; <- comment.block.lisp punctuation.definition.comment.begin.lisp
;^ comment.block.lisp punctuation.definition.comment.begin.lisp
;                   ^^^^^^^^^ comment.block.lisp
;                              ^^^^^ storage.type.function.lisp
;                                    ^^^^^^ entity.name.function.lisp
;                                                        ^^^ comment.line.semicolon.lisp
(let ((s "a\"b") (n 3.5) (c #\Space)) (when t :key))
;^^^ keyword.control.lisp
;        ^^^^^^ string.quoted.double.lisp
;          ^^ constant.character.escape.lisp
;                   ^^^ constant.numeric.lisp
;                           ^^^^^^^ constant.character.lisp
;                                      ^^^^ keyword.control.lisp
;                                             ^^^^ constant.other.symbol.lisp
(when t nil)
;     ^ constant.language.lisp
;       ^^^ constant.language.lisp
