; SYNTAX TEST "lisp.sublime-syntax"
(defun square (x &optional (n 2))
; <- punctuation.section.list.begin.lisp
;^^^^^ storage.type.function.lisp
;      ^^^^^^ entity.name.function.lisp
;                ^^^^^^^^^ storage.modifier.lambda-list.lisp
  "Return X squared."
; ^^^^^^^^^^^^^^^^^^^ string.quoted.double.lisp
  (let ((r (* x x)))
;  ^^^ keyword.control.lisp
;           ^ variable.function.lisp
    (format t "~a squared is ~,2f~%" x r)
;    ^^^^^^ support.function.lisp
;           ^ constant.language.lisp
;              ^^ constant.other.placeholder.lisp
;                            ^^^^ constant.other.placeholder.lisp
    (my-helper r :key 'sym #'car `(a ,b ,@c))))
;    ^^^^^^^^^ variable.function.lisp
;                ^^^^ constant.other.keyword.lisp
;                     ^ keyword.operator.macro.lisp
;                          ^^ keyword.operator.macro.function.lisp
;                                    ^ keyword.operator.macro.lisp
;                                       ^^ keyword.operator.macro.lisp
(defvar *counter* 0)
;^^^^^^ storage.type.variable.lisp
;       ^^^^^^^^^ entity.name.variable.lisp
(defclass point () ((x :initarg :x)))
;         ^^^^^ entity.name.class.lisp
(define (add a b) (+ a b))
;        ^^^ entity.name.function.lisp
(list 42 -7 3.14 1.5d0 2/3 #x1F #b101 #o17 #36rZZ #\a #\Space #t #f nil)
;     ^^ constant.numeric.integer.decimal.lisp
;        ^^ constant.numeric.integer.decimal.lisp
;           ^^^^ constant.numeric.float.lisp
;                ^^^^^ constant.numeric.float.lisp
;                      ^^^ constant.numeric.rational.lisp
;                          ^^^^ constant.numeric.integer.hexadecimal.lisp
;                               ^^^^^ constant.numeric.integer.binary.lisp
;                                     ^^^^ constant.numeric.integer.octal.lisp
;                                          ^^^^^^ constant.numeric.integer.radix.lisp
;                                                 ^^^ constant.character.lisp
;                                                     ^^^^^^^ constant.character.lisp
;                                                             ^^ constant.language.boolean.lisp
;                                                                   ^^^ constant.language.lisp
(1+ x) (list 1st-place x2)
;^^ variable.function.lisp
;            ^^^^^^^^^ - constant.numeric
#| outer #| nested |# still |# (done)
; <- comment.block.lisp
;           ^^^^^^ comment.block.lisp comment.block.lisp
;                     ^^^^^ comment.block.lisp
;                               ^^^^ variable.function.lisp - comment
