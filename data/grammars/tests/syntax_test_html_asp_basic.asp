<!-- SYNTAX TEST "html_asp.sublime-syntax" -->
<p><% Dim x ' note %> and <%= "v" %></p>
<!--^ punctuation.section.embedded.begin.asp -->
<!--  ^^^ meta.embedded.block.asp source.asp storage.type.asp -->
<!--        ^^^^^^ comment.line.apostrophe.asp -->
<!--               ^^ punctuation.section.embedded.end.asp - comment -->
<!--                 ^^^^ - source.asp -->
<!--                      ^^^ punctuation.section.embedded.begin.asp -->
<!--                          ^^^ string.quoted.double.asp -->
<a href="<%= url %>">x</a>
<!--         ^^^ source.asp -->
<!--               ^^^ - source.asp -->
