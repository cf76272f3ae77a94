<!-- SYNTAX TEST "html_tcl.sublime-syntax" -->
<p>Hi <%= [ns_quotehtml $user] %> and <% set x 1; # note %> bye</p>
<!--  ^^^ punctuation.section.embedded.begin -->
<!--      ^ meta.embedded.line source.tcl meta.command-substitution -->
<!--                    ^^^^^ variable.other.readwrite -->
<!--                           ^^ punctuation.section.embedded.end - source.tcl -->
<!--                              ^^^ text.html.tcl - source.tcl -->
<!--                                     ^^^ meta.embedded.block support.function.builtin -->
<!--                                              ^^^^^^ comment.line -->
<!--                                                        ^^^ - source.tcl -->
<%
      foreach row $rows {
<!--  ^^^^^^^ source.tcl keyword.control -->
%>
<!-- <- punctuation.section.embedded.end -->
<a href="<%= [ad_conn url] %>">go</a>
<!--          ^^^^^^^ source.tcl -->
<!--                           ^^ - source.tcl -->
