#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "buffer/buffer.hpp"
#include "tests/buffer/buffer_helpers.hpp"

namespace {

using buffer::Buffer;
using buffer_test::load;
using buffer_test::with;
using Lines = std::vector<std::string>;

int undo_all(Buffer& b) {
  int n = 0;
  while (b.undo()) ++n;
  return n;
}

// What each operation records, from two starting points: a typing run open (one step, nothing to
// redo) and a step just undone (nothing to undo, one step to redo, not modified).
TEST(BufferUndoPolicy, WhatEachOperationRecords) {
  // The expected undo and redo sizes, typing run and modified flag after one operation.
  struct Row {
    const char* what;
    std::function<void(Buffer&)> op;
    bool from_undone;
    std::size_t undo, redo;
    bool typing, modified;
  };
  const auto type = [](Buffer& b) { b.insert_char('y'); };
  const auto paste = [](Buffer& b) { b.insert_str("yz"); };
  const auto paste_nothing = [](Buffer& b) { b.insert_str(""); };
  const auto enter = [](Buffer& b) { b.insert_newline(); };
  const auto back = [](Buffer& b) { b.backspace(); };
  const auto del = [](Buffer& b) { b.delete_forward(); };
  const auto move = [](Buffer& b) { b.move_cursor(0, 1); };
  const auto end = [](Buffer& b) { b.document_end(); };
  const auto undo = [](Buffer& b) { b.undo(); };
  const auto redo = [](Buffer& b) { b.redo(); };
  const auto save = [](Buffer& b) { ASSERT_TRUE(b.save()); };
  // Before op, 'x' is typed at (0,1), leaving one step with the run open. For example, enter in a
  // run gives 2 steps because it records its own. A move closes the run without adding a step.
  // Redo with nothing to redo leaves the run open.
  const Row rows[] = {
      {"type", type, false, 1, 0, true, true},
      {"type", type, true, 1, 0, true, true},
      {"paste", paste, false, 1, 0, false, true},
      {"paste", paste, true, 1, 0, false, true},
      {"paste nothing", paste_nothing, false, 1, 0, false, true},
      {"paste nothing", paste_nothing, true, 0, 1, false, false},
      {"enter", enter, false, 2, 0, false, true},
      {"enter", enter, true, 1, 0, false, true},
      {"backspace", back, false, 2, 0, false, true},
      {"backspace", back, true, 1, 0, false, true},
      {"delete", del, false, 2, 0, false, true},
      {"delete", del, true, 1, 0, false, true},
      {"move", move, false, 1, 0, false, true},
      {"move", move, true, 0, 1, false, false},
      {"document end", end, false, 1, 0, true, true},
      {"document end", end, true, 0, 1, false, false},
      {"undo", undo, false, 0, 1, false, false},
      {"undo", undo, true, 0, 1, false, false},
      {"redo", redo, false, 1, 0, true, true},
      {"redo", redo, true, 1, 0, false, true},
      {"save", save, false, 1, 0, true, false},
      {"save", save, true, 0, 1, false, false},
  };
  test_support::TempDir dir;
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.what) + (r.from_undone ? " after an undo" : " in a typing run"));
    Buffer b = with(dir, {"ab", "cd"}, 0, 1);
    b.insert_char('x');
    // Undoing restores the state from before 'x': modified false and one step to redo.
    if (r.from_undone) b.undo();
    r.op(b);
    EXPECT_EQ(b.undo_stack.size(), r.undo);
    EXPECT_EQ(b.redo_stack.size(), r.redo);
    EXPECT_EQ(b.typing_run, r.typing);
    EXPECT_EQ(b.modified, r.modified);
  }
}

// Each row's keys must undo in exactly steps steps back to {"", "tail"} at 0,0. In the first row
// the empty paste records nothing, "abc" is one step, backspace one, and 'd' opens a third.
TEST(BufferUndo, TypingRunsAreOneStep) {
  struct Row {
    const char* what;
    std::function<void(Buffer&)> keys;
    int steps;
  };
  const Row rows[] = {
      {"three characters, backspace, one more", [](Buffer& b) {
         b.insert_str("");  // nothing
         b.insert_char('a'); b.insert_char('b'); b.insert_char('c'); b.backspace(); b.insert_char('d');
       }, 3},
      {"two characters, an arrow, one more", [](Buffer& b) {
         b.insert_char('a'); b.insert_char('b'); b.move_cursor(0, -1); b.insert_char('c');
       }, 2},
      {"two characters, document end, one more", [](Buffer& b) {
         b.insert_char('a'); b.insert_char('b'); b.document_end(); b.insert_char('c');
       }, 1},
      {"a direct cursor write keeps the run", [](Buffer& b) {
         b.insert_char('a'); b.cursor_col = 0; b.insert_char('c');
       }, 1},
      {"Tab joins the run, the next character opens a step", [](Buffer& b) {
         b.insert_char('a'); b.insert_str("    "); b.insert_char('c'); b.insert_char('d');
       }, 2},
      {"a pasted text opens a step of its own", [](Buffer& b) {
         b.insert_str("xy"); b.insert_str("z");
       }, 2},
      {"redo with nothing to redo keeps the run", [](Buffer& b) {
         b.insert_char('a'); EXPECT_FALSE(b.redo()); b.insert_char('b');
       }, 1},
  };
  test_support::TempDir dir;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    Buffer b = with(dir, {"", "tail"}, 0, 0);
    r.keys(b);
    EXPECT_EQ(undo_all(b), r.steps);
    EXPECT_EQ(b.lines, (Lines{"", "tail"}));
    EXPECT_EQ(b.cursor_row, 0u);
    EXPECT_EQ(b.cursor_col, 0u);
  }
}

// Starting at the end of "ab": 'c' opens one step, the line break records a second and closes the
// run, and 'd' opens a third.
TEST(BufferUndo, UndoAndRedoWalkTheHistory) {
  test_support::TempDir dir;
  Buffer b = with(dir, {"ab"}, 0, 2);
  EXPECT_FALSE(b.undo());
  EXPECT_EQ(b.lines, Lines{"ab"});

  b.insert_char('c');
  b.insert_newline();
  b.insert_char('d');
  EXPECT_TRUE(b.undo());
  EXPECT_EQ(b.lines, (Lines{"abc", ""}));
  EXPECT_TRUE(b.undo());
  EXPECT_EQ(b.lines, Lines{"abc"});
  EXPECT_EQ(b.cursor_col, 3u);
  EXPECT_TRUE(b.redo());
  EXPECT_EQ(b.lines, (Lines{"abc", ""}));
  // Redo restores the state saved when that step was undone, cursor included.
  EXPECT_EQ(b.cursor_row, 1u);
  EXPECT_TRUE(b.redo());
  EXPECT_EQ(b.lines, (Lines{"abc", "d"}));
  EXPECT_FALSE(b.redo());

  // An edit that changes nothing still discards what could be redone.
  b.undo();
  b.cursor_row = 0;
  b.cursor_col = 0;
  // Backspace at the document's start removes nothing, yet it records a step and empties redo.
  b.backspace();
  EXPECT_TRUE(b.redo_stack.empty());
  EXPECT_FALSE(b.redo());
}

// Undo takes modified from the snapshot rather than comparing the text with the file. The first
// undo returns to the pre-save snapshot, in which modified was false.
TEST(BufferUndo, TheFlagComesFromTheSnapshot) {
  test_support::TempDir dir;
  Buffer b = load(dir, "text\n");
  b.insert_char('a');
  ASSERT_TRUE(b.save());
  b.undo();
  EXPECT_FALSE(b.modified);  // although the text now differs from the file
  EXPECT_EQ(b.lines, Lines{"text"});

  b.insert_char('a');
  b.move_cursor(0, 1);
  b.insert_char('b');  // this step's snapshot holds modified = true
  ASSERT_TRUE(b.save());
  b.undo();
  EXPECT_TRUE(b.modified);
  b.redo();
  EXPECT_FALSE(b.modified);
}

// The snapshot keeps column 9 as it was, and restoring it clamps the column to 2, the length of
// "de".
TEST(BufferUndo, RestoredCursorIsPulledIntoTheText) {
  test_support::TempDir dir;
  Buffer b = with(dir, {"abc", "de"}, 1, 2);
  b.cursor_col = 9;  // a caller broke the rule; the snapshot keeps it
  b.insert_newline();
  ASSERT_TRUE(b.undo());
  EXPECT_EQ(b.cursor_row, 1u);
  EXPECT_EQ(b.cursor_col, 2u);
}

// 301 line breaks make 301 steps, but only the newest 300 are kept. After 150 undos the two stacks
// still hold 300 together.
TEST(BufferUndo, AtMostThreeHundredStepsOnBothStacksTogether) {
  test_support::TempDir dir;
  Buffer b = with(dir, {""}, 0, 0);
  for (int i = 0; i < 301; ++i) b.insert_newline();
  EXPECT_EQ(b.undo_stack.size(), 300u);
  for (int i = 0; i < 150; ++i) ASSERT_TRUE(b.undo());
  EXPECT_EQ(b.undo_stack.size() + b.redo_stack.size(), 300u);
  EXPECT_EQ(undo_all(b), 150);
  // The state before the first step is gone for good.
  EXPECT_EQ(b.lines.size(), 2u);
  for (int i = 0; i < 300; ++i) ASSERT_TRUE(b.redo());
  EXPECT_FALSE(b.redo());
  // 301 breaks on one empty line give 302 lines.
  EXPECT_EQ(b.lines.size(), 302u);
  b.insert_newline();
  // A new edit empties redo, and the undo stack stays at the cap.
  EXPECT_EQ(b.undo_stack.size(), 300u);
  EXPECT_TRUE(b.redo_stack.empty());
}

}  // namespace
