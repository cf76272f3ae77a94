; SYNTAX TEST "clojure.sublime-syntax"
(defn greet [name] (str "Hi\n" name :done 42 1/2)) ; hello
;^^^^ storage.type.clojure
;     ^^^^^ entity.name.function.clojure
;                       ^^^^^^ string.quoted.double.clojure
;                          ^^ constant.character.escape.clojure
;                                   ^^^^^ constant.other.keyword.clojure
;                                         ^^ constant.numeric.clojure
;                                            ^^^ constant.numeric.clojure
;                                                  ^^^^^^^ comment.line.semicolon.clojure
(if nil #"\d+" \a)
;^^ keyword.control.clojure
;   ^^^ constant.language.clojure
;       ^^^^^^ string.regexp.clojure
;              ^^ constant.character.clojure
