; SYNTAX TEST "clojure.sublime-syntax"
[42 -7 3.14 1e10 22/7 0xFF 2r1010 36rZZ 12N 1.5M ##Inf]
;^^ constant.numeric.integer.decimal.clojure
;   ^^ constant.numeric.integer.decimal.clojure
;      ^^^^ constant.numeric.float.clojure
;           ^^^^ constant.numeric.float.clojure
;                ^^^^ constant.numeric.rational.clojure
;                     ^^^^ constant.numeric.integer.hexadecimal.clojure
;                          ^^^^^^ constant.numeric.integer.radix.clojure
;                                 ^^^^^ constant.numeric.integer.radix.clojure
;                                       ^^^ constant.numeric.integer.decimal.clojure
;                                           ^^^^ constant.numeric.float.clojure
;                                                ^^^^^ constant.numeric.float.clojure
[\a \newline \u00E9 #"\d+\.(x)" "multi
;^^ constant.character.clojure
;   ^^^^^^^^ constant.character.clojure
;            ^^^^^^ constant.character.clojure
;                   ^^ punctuation.definition.string.begin.clojure
;                     ^^ string.regexp.clojure constant.character.escape.clojure
line" *out* x2 item-1]
; <- string.quoted.double.clojure
;     ^^^^^ variable.other.dynamic.clojure
;           ^^ - constant
;              ^^^^^^ - constant
#_(ignored form)
; <- comment.block.discard.clojure
