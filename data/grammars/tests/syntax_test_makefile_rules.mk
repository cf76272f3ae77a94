# SYNTAX TEST "makefile.sublime-syntax"
all: main.o
	@$(CC) $(CFLAGS) -o $@ $^ $(LDLIBS)
#^ keyword.operator.recipe-prefix
# ^^ source.shell.bash meta.interpolation punctuation.definition.variable
#   ^^ source.shell.bash variable.other
#                    ^^ variable.language.automatic
#                       ^^ variable.language.automatic
#                 ^^ variable.parameter.option - variable.function
	mkdir -p sub && $(MAKE) -C sub all
#^^^^^ variable.function
#                        ^^ variable.parameter.option - variable.function
	-rm -f "$(TMP)/x" $$HOME $(@D) $<
#^ keyword.operator.recipe-prefix
#          ^^^ variable.other
#                  ^^ constant.character.escape
#                         ^^^^^ variable.language.automatic
#                               ^^ variable.language.automatic
next: other
# <- entity.name.function.target - source.shell
ifeq ($(OS),Linux)
# <- meta.directive keyword.control.conditional
#       ^^ variable.other
#          ^ punctuation.separator
  LIBS += -ldl
# ^^^^ variable.other
else ifneq "$(ARCH)" "arm"
# <- keyword.control.conditional
#    ^^^^^ keyword.control.conditional
#          ^^^^^^^^^ string.quoted.double
#             ^^^^ string.quoted.double variable.other
endif
# <- keyword.control.conditional
ifdef DEBUG
# <- keyword.control.conditional
endif # done
#     ^ comment.line
-include $(DEPS)
# <- keyword.control.import
#          ^^^^ variable.other
include common.mk
# <- keyword.control.import
define HELP_TEXT
# <- keyword.control.define
#      ^^^^^^^^^ variable.other
Usage: $(MAKE) target
# <- meta.define
#        ^^^^ meta.define variable.other
endef
# <- keyword.control.define
export PATH
# <- keyword.control
unexport TMPDIR
# <- keyword.control
vpath %.c src
# <- keyword.control
$(info building $(VERSION))
# <- meta.function-call punctuation.definition.variable
# ^^^^ support.function
count: ; @echo $(words $(OBJS))
#        ^ keyword.operator.recipe-prefix
#         ^^^^ support.function.builtin
