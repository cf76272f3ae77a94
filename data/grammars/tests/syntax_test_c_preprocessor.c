// SYNTAX TEST "c.sublime-syntax"
#include <stdio.h>
// <- meta.preprocessor.include keyword.control.import.include punctuation.definition.preprocessor
//^^^^^^ meta.preprocessor.include keyword.control.import.include
//       ^ string.quoted.other.lt-gt.include punctuation.definition.string.begin
//        ^^^^^^^ string.quoted.other.lt-gt.include
//               ^ punctuation.definition.string.end
  #  include "local.h" // trailing
//^^^^^^^^^ keyword.control.import.include
//           ^^^^^^^^^ string.quoted.double.include
//                     ^^ comment.line.double-slash
#define MAX(a, b) ((a) > (b) ? (a) : (b))
// <- meta.preprocessor.macro keyword.control.preprocessor.define
//      ^^^ entity.name.function.preprocessor
//          ^ variable.parameter
//             ^ variable.parameter
//                           ^ keyword.operator
// A continued directive: assertions can only follow its last line.
#define MIN(a, b) ((a) < (b) ? \
    (a) : (b))
// ^^^^^^^^^^^ meta.preprocessor.macro
int after_macro;
// <- storage.type - meta.preprocessor
#define BUFFER_SIZE 4096
//      ^^^^^^^^^^^ entity.name.constant.preprocessor
//                  ^^^^ constant.numeric.integer.decimal
#define STR(x) #x
//             ^ keyword.operator.preprocessor
#define CAT(a, b) a ## b
//                  ^^ keyword.operator.preprocessor
#define LOG(fmt, ...) printf(fmt, __VA_ARGS__)
//               ^^^ keyword.operator.variadic
//                                ^^^^^^^^^^^ variable.language
#ifdef __linux__
// <- meta.preprocessor keyword.control.preprocessor
#elif defined(_WIN32) && !defined(NDEBUG)
//^^^ keyword.control.preprocessor
//    ^^^^^^^ keyword.operator.word
#endif
// <- keyword.control.preprocessor
#pragma once
// <- meta.preprocessor.pragma keyword.control.preprocessor.pragma
//      ^^^^ keyword.other.pragma
#error "unsupported platform"
//     ^^^^^^^^^^^^^^^^^^^^^^ meta.preprocessor.diagnostic
#if 0
int dead = 1;
// <- comment.block.preprocessor.if-branch
#if NESTED
#endif
still_dead();
// <- comment.block.preprocessor.if-branch
#else
// <- keyword.control.preprocessor - comment
int live = 1;
// <- storage.type - comment
#endif
#ident "version 1"
// <- meta.preprocessor keyword.control.preprocessor
//     ^^^^^^^^^^^ string.quoted.double
# 1 "generated.c"
// <- meta.preprocessor keyword.control.preprocessor
int after_marker;
// <- storage.type - meta.preprocessor
#if 1
int chosen(void);
// <- storage.type - comment
//  ^^^^^^ entity.name.function
#ifdef EXTRA
int extra;
#else
int plain;
// <- storage.type - comment
#endif
#if 0
int dead_inside;
// <- comment.block.preprocessor
#endif
#else
// <- keyword.control.preprocessor - comment
int other(void);
// <- comment.block.preprocessor
#if NESTED
#else
int nested_dead;
// <- comment.block.preprocessor
#endif
#endif
int after_if_one;
// <- storage.type - comment
void each(int i)
{
#if 1
  report(i);
//^^^^^^ variable.function - comment
#elif defined(OTHER)
  skipped(i);
//^^^^^^^ comment.block.preprocessor
#endif
  if (i) {
// ^ keyword.control - comment
  }
}
