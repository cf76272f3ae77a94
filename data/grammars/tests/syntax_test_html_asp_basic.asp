<!-- SYNTAX TEST "html_asp.sublime-syntax" -->
<%@ Language="VBScript" %>
<!-- <- punctuation.section.embedded.begin -->
<!--^^^^^^^^ meta.directive entity.other.attribute-name -->
<!--         ^^^^^^^^^^ string.quoted.double -->
<p>Hello <%= Server.HTMLEncode(name) %>, <% If x Then ' note %>yes<% End If %></p>
<!--     ^^^ punctuation.section.embedded.begin -->
<!--         ^^^^^^ meta.embedded.line source.asp support.class -->
<!--                                 ^^ punctuation.section.embedded.end - source.asp -->
<!--                                   ^ - source.asp -->
<!--                                        ^^ meta.embedded.block keyword.control -->
<!--                                                  ^^^^^^ comment.line -->
<!--                                                           ^^^ - source.asp - comment -->
<!--                                                                 ^^^^^^ keyword.control.end -->
<%-- server comment --%>
<!-- ^^^^^^^^^^^^^^ comment.block -->
<a href="<%= url %>" class="x">link</a><script>var a = "<%= js %>";</script>
<!--         ^^^ source.asp -->
<!--             ^^ punctuation.section.embedded.end -->
<!--                           ^^^^ - source.asp -->
<!--                                                        ^^ source.asp -->
