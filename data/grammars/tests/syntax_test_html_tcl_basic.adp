<!-- SYNTAX TEST "html_tcl.sublime-syntax" -->
<p><% set x "a\tb" ;# note %></p>
<!--^ punctuation.section.embedded.begin.tcl -->
<!--  ^^^ meta.embedded.block.tcl source.tcl keyword.other.tcl -->
<!--        ^^^^^^ string.quoted.double.tcl -->
<!--          ^^ constant.character.escape.tcl -->
<!--                ^^^^^^ comment.line.number-sign.tcl -->
<!--                       ^^ punctuation.section.embedded.end.tcl - comment -->
<%= $x %>
<!--^^ variable.other.tcl -->
<a href="<%= $url %>">x</a>
<!--         ^^^^ source.tcl variable.other.tcl -->
<!--                ^^^ - source.tcl -->
