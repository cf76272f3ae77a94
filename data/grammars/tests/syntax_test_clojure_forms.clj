; SYNTAX TEST "clojure.sublime-syntax"
(ns my.app.core
;^^ storage.type.def.clojure
;   ^^^^^^^^^^^ entity.name.function.clojure
  (:require [clojure.string :as str]))
;  ^^^^^^^^ constant.other.keyword.clojure
(defn ^:private greet
; <- punctuation.section.list.begin.clojure
;^^^^ storage.type.def.clojure
;               ^^^^^ entity.name.function.clojure
  "Says hello."
; ^^^^^^^^^^^^^ string.quoted.double.clojure
  [name & more]
;       ^ keyword.operator.rest.clojure
  (let [msg (str "Hello, " name "\n")]
;  ^^^ keyword.control.clojure
;            ^^^ support.function.core.clojure
;                                ^^ constant.character.escape.clojure
    (when-not (empty? msg) (println msg))
;    ^^^^^^^^ keyword.control.clojure
    (my-helper msg) ; trailing comment
;    ^^^^^^^^^ variable.function.clojure
;                   ^^^^^^^^^^^^^^^^^^ comment.line.semicolon.clojure
    (.toUpperCase msg) (Math/abs -1) (String. "x")))
;    ^^^^^^^^^^^^ support.function.method.clojure
;                       ^^^^ support.class.clojure
;                                     ^^^^^^ support.class.clojure
(def config {:port 8080, ::local true, :db/name nil})
;    ^^^^^^ entity.name.function.clojure
;            ^^^^^ constant.other.keyword.clojure
;                        ^^^^^^^ constant.other.keyword.clojure
;                                ^^^^ constant.language.clojure
;                                      ^^^^^^^^ constant.other.keyword.clojure
#(+ % %2) #{1 2} '(a b) `(x ~y ~@zs) @state #'my-var #inst "2020"
; <- punctuation.section.function.begin.clojure
;   ^ variable.parameter.anonymous.clojure
;     ^^ variable.parameter.anonymous.clojure
;         ^^ punctuation.section.set.begin.clojure
;                ^ keyword.operator.macro.clojure
;                           ^ keyword.operator.macro.clojure
;                              ^^ keyword.operator.macro.clojure
;                                           ^^ keyword.operator.macro.var.clojure
;                                                     ^^^^ entity.name.tag.clojure
