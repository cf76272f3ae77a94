<%-- SYNTAX TEST "jsp.sublime-syntax" --%>
<%@ page import="java.util.*" %>
<%-- <- meta.tag.directive.jsp punctuation.section.directive.begin.jsp --%>
<%--^^^^ keyword.control.directive.jsp --%>
<%--     ^^^^^^ entity.other.attribute-name.jsp --%>
<%--            ^^^^^^^^^^^^^ string.quoted.double.jsp --%>
<%--                          ^^ punctuation.section.directive.end.jsp --%>
<%-- a JSP comment --%> <p>${user.name}</p>
<%-- <- comment.block.jsp --%>
<%--^^^^^^^^^^^^^^^^^^^ comment.block.jsp --%>
<%--                       ^^^^^^^^^^^^ meta.embedded.expression.jsp --%>
<% int n = 1; %><%= n %>
<%-- <- punctuation.section.embedded.begin.jsp --%>
<%--^^^^^^^^^ meta.embedded.block.jsp --%>
<%--          ^^ punctuation.section.embedded.end.jsp --%>
<a href="<%= url %>" title="${t}">x</a>
<%--         ^^^ source.java --%>
<%--                            ^^^ - source.java --%>
<%--                        ^^^^ meta.embedded.expression.jsp --%>
