# SYNTAX TEST "makefile.sublime-syntax"
# A comment \
  continued
# ^^^^^^^^^ comment.line.number-sign
CC ?= gcc
# <- variable.other
#  ^^ keyword.operator.assignment
#     ^^^ meta.value
CFLAGS := -O2 -Wall # trailing comment
#      ^^ keyword.operator.assignment
#                   ^ comment.line punctuation.definition.comment
override LDLIBS += -lm
# <- storage.modifier
#        ^^^^^^ variable.other
#               ^^ keyword.operator.assignment
SRCS = $(wildcard src/*.c) ${EXTRA}
#      ^^ meta.function-call punctuation.definition.variable
#        ^^^^^^^^ support.function
#                          ^^ meta.interpolation punctuation.definition.variable
#                            ^^^^^ variable.other
OBJS = $(SRCS:.c=.o) $(addprefix build/,$(notdir $(SRCS)))
#        ^^^^ meta.interpolation variable.other
#            ^ keyword.operator.substitution
#                      ^^^^^^^^^ support.function
#                                      ^ punctuation.separator
#                                         ^^^^^^ meta.function-call meta.function-call support.function
SHELL_OUT != uname -s
#         ^^ keyword.operator.assignment
.PHONY: all clean
# <- meta.rule support.function.special-target
#     ^ keyword.operator.rule
#       ^^^ meta.rule.prerequisites
all: $(OBJS) | build
# <- entity.name.function.target
#      ^^^^ meta.rule.prerequisites variable.other
#            ^ keyword.operator.order-only
%.o: %.c $(HDRS)
#          ^^^^ meta.rule.prerequisites variable.other
# <- entity.name.function.target
build/%.o: CFLAGS += -g
#          ^^^^^^ variable.other
#                 ^^ keyword.operator.assignment
clean: ; rm -f $(OBJS)
#      ^ punctuation.terminator
#                ^^^^ variable.other
define tool_setvar
# <- keyword.control.define
#      ^^^^^^^^^^^ variable.other
  ifeq ($(origin $(1)),default)
# ^^^^ meta.define keyword.control.conditional
#         ^^^^^^ support.function
    $(1)_FOR_BUILD ?= $$($(1)) $(2)
#   ^^^^^^^^^^^^^^ meta.define variable.other
#                  ^^ keyword.operator.assignment
#                     ^^ constant.character.escape
#                          ^ variable.other
#                                ^ variable.other
  endif # the text of a template
# ^^^^^ keyword.control.conditional
#       ^^^^^ comment.line
Usage: $(MAKE) target
# <- meta.define - entity.name
endef
lazy = $$(or $$(value CACHE),none)
#         ^^ - support.function
#            ^^ constant.character.escape
#               ^^^^^ - support.function
