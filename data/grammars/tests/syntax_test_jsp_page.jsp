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
<!-- <- meta.tag.html punctuation.definition.tag.begin.html -->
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
<!--                                                          ^^ entity.name.tag.html - meta.embedded -->
<% } %>
</ul>
<!-- <- meta.tag.html punctuation.definition.tag.begin.html -->
<c:if test="${not empty user and user.admin}">
<!--        ^^ string.quoted.double.html meta.embedded.el.jsp punctuation.section.embedded.begin.el.jsp -->
<!--              ^^^^^ keyword.operator.word.jsp -->
<jsp:include page="header.jsp" />
<!-- ^^^^^^^ meta.tag.html -->
