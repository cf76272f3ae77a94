<!-- SYNTAX TEST "jsp.sublime-syntax" -->
<%@ page contentType="text/html" import="java.util.*" %>
<!-- <- meta.directive.jsp punctuation.section.directive.begin.jsp -->
<!--^^^^ keyword.control.directive.jsp -->
<!--     ^^^^^^^^^^^ entity.other.attribute-name.jsp -->
<!--                                         ^^^^^^ string.quoted.double.jsp -->
<%-- a JSP comment <b>not a tag</b> --%>
<!-- <- comment.block.jsp -->
<!--                  ^^^ comment.block.jsp - entity.name.tag -->
<%! private int count = 0; %>
<!-- <- punctuation.section.embedded.begin.jsp -->
<!--^^^^^^^ meta.embedded.declaration.jsp storage.modifier.java -->
<!--                       ^^ punctuation.section.embedded.end.jsp - meta.embedded -->
<ul class="<%= cssClass %>">
<!-- <- text.html.basic - meta.embedded - meta.directive -->
<!--       ^^^ punctuation.section.embedded.begin.jsp -->
<!--                    ^^ punctuation.section.embedded.end.jsp -->
<%     for (String item : items) { %>
<!-- <- punctuation.section.embedded.begin.jsp -->
<!--   ^^^ meta.embedded.scriptlet.jsp keyword.control.java -->
  <li>${item.name} costs ${price * 2 gt 10 ? "high" : 'low'}</li>
<!--  ^^ punctuation.section.embedded.begin.el.jsp -->
<!--    ^^^^ meta.embedded.el.jsp variable.other.jsp -->
<!--                       ^^^^^ variable.other.jsp -->
<!--                               ^ constant.numeric.jsp -->
<!--                                 ^^ keyword.operator.word.jsp -->
<!--                                         ^^^^^^ string.quoted.double.jsp -->
<!--                                                       ^ punctuation.section.embedded.end.el.jsp -->
<!--                                                          ^^ text.html.basic - meta.embedded -->
<% } %>
</ul>
<!-- <- text.html.basic - meta.embedded - meta.directive -->
<c:if test="${not empty user and user.admin}">
<!--        ^^ meta.embedded.el.jsp punctuation.section.embedded.begin.el.jsp -->
<!--              ^^^^^ keyword.operator.word.jsp -->
<jsp:include page="header.jsp" />
<!-- ^^^^^^^ text.html.basic - meta.embedded -->
