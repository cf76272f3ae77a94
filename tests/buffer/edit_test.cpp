/*
 * Table-driven checks of Buffer's editing, cursor motion, per-line queries and name helpers. Each
 * EditRow sets up a buffer through with at a given cursor, applies one operation and compares the
 * lines and cursor with the expected ones, and SCOPED_TRACE names the row that fails. The small
 * lambdas type, paste, enter, back and del each wrap one Buffer call, so the rows read like
 * keystrokes. Columns count characters, not bytes, which the rows with é and 😀 show. The last
 * tests cover which calls set modified, and what char_count, indent_of, name, full_path and
 * extension return.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "buffer/buffer.hpp"
#include "tests/buffer/buffer_helpers.hpp"

namespace {

using buffer::Buffer;
using buffer_test::with;
using Lines = std::vector<std::string>;

// One case: a description, the starting lines and cursor, the operation, and the lines and cursor
// expected afterwards.
struct EditRow {
  const char* what;
  Lines before;
  // Cursor position in characters; some rows put the column past the line's end on purpose.
  std::size_t row, col;
  std::function<void(Buffer&)> op;
  Lines after;
  std::size_t new_row, new_col;
};

// The rows share one TempDir, which is handed to with for each buffer.
void check(const std::vector<EditRow>& rows) {
  test_support::TempDir dir;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    // A fresh buffer per row, so one row's edits never leak into the next.
    Buffer b = with(dir, r.before, r.row, r.col);
    r.op(b);
    EXPECT_EQ(b.lines, r.after);
    EXPECT_EQ(b.cursor_row, r.new_row);
    EXPECT_EQ(b.cursor_col, r.new_col);
  }
}

auto type(char32_t c) {
  return [c](Buffer& b) { b.insert_char(c); };
}
// The string is captured by value, so the lambda stays valid after the argument is gone.
auto paste(std::string s) {
  return [s](Buffer& b) { b.insert_str(s); };
}
const auto enter = [](Buffer& b) { b.insert_newline(); };
const auto back = [](Buffer& b) { b.backspace(); };
const auto del = [](Buffer& b) { b.delete_forward(); };

// Inserting é at column 1 of "ab" leaves the cursor at column 2 even though é takes two bytes. A
// typed or pasted line feed stays inside the line, so pasting "a\nb" moves the cursor 3 characters
// and keeps the line count. The lone surrogate 0xD800 is stored as U+FFFD.
TEST(BufferEdit, Typing) {
  check({
      {"a two-byte character between two", {"ab"}, 0, 1, type(U'é'), {"aéb"}, 0, 2},
      {"a four-byte character after one", {"é"}, 0, 1, type(U'😀'), {"é😀"}, 0, 2},
      {"a line feed is not interpreted", {"ab"}, 0, 1, type(U'\n'), {"a\nb"}, 0, 2},
      {"a column past the end is the end", {"ab"}, 0, 9, type(U'x'), {"abx"}, 0, 3},
      {"a value that is no character", {""}, 0, 0, type(char32_t{0xD800}), {"\uFFFD"}, 0, 1},
      {"four spaces for Tab", {"x"}, 0, 0, paste("    "), {"    x"}, 0, 4},
      {"a text stays in its line", {"", "z"}, 0, 0, paste("a\nb"), {"a\nb", "z"}, 0, 3},
      {"an empty text", {"ab"}, 0, 1, paste(""), {"ab"}, 0, 1},
  });
}

// The new line copies the whole line's leading spaces and tabs, and gets four more spaces when the
// last non-blank character before the cursor is '{'. For "  foo {" at column 7 that is 2 + 4 = 6
// spaces and column 6. For "    x" at column 0 the left part is empty but the indent still comes
// from the whole line, so the new line is 4 spaces plus "    x".
TEST(BufferEdit, LineBreakWithIndentation) {
  check({
      {"in the middle", {"abc"}, 0, 1, enter, {"a", "bc"}, 1, 0},
      {"after an opening brace", {"  foo {"}, 0, 7, enter, {"  foo {", "      "}, 1, 6},
      {"blanks after the brace change nothing", {"  foo { \t"}, 0, 9, enter, {"  foo { \t", "      "}, 1, 6},
      {"Unicode blanks after the brace", {"{\u3000\u00A0"}, 0, 3, enter, {"{\u3000\u00A0", "    "}, 1, 4},
      {"between braces", {"  f {}"}, 0, 5, enter, {"  f {", "      }"}, 1, 6},
      {"at column 0 of an indented line", {"    x"}, 0, 0, enter, {"", "        x"}, 1, 4},
      {"inside the indentation", {"    x"}, 0, 2, enter, {"  ", "      x"}, 1, 4},
      {"a tab and a brace", {"\t{"}, 0, 2, enter, {"\t{", "\t    "}, 1, 5},
      {"a brace that is not last", {"  {x"}, 0, 4, enter, {"  {x", "  "}, 1, 2},
      {"a column past the end is the end", {"ab", "c"}, 0, 9, enter, {"ab", "", "c"}, 1, 0},
      {"an empty line", {""}, 0, 0, enter, {"", ""}, 1, 0},
  });
}

// Backspace at column 0 joins the line onto the one above and puts the cursor at that line's old
// length, which is 2 for "ab". A column past the end counts as the end for backspace. Delete past
// the end joins the next line but leaves the column as it was given.
TEST(BufferEdit, Deleting) {
  check({
      {"backspace removes a whole character", {"aéb"}, 0, 2, back, {"ab"}, 0, 1},
      {"backspace at column 0 joins", {"ab", "cd"}, 1, 0, back, {"abcd"}, 0, 2},
      {"backspace at the start of the document", {"ab"}, 0, 0, back, {"ab"}, 0, 0},
      {"backspace past the end removes the last", {"ab"}, 0, 9, back, {"a"}, 0, 1},
      {"delete removes a whole character", {"😀a"}, 0, 0, del, {"a"}, 0, 0},
      {"delete at the end of a line joins", {"ab", "cd", "e"}, 0, 2, del, {"abcd", "e"}, 0, 2},
      {"delete at the end of the document", {"ab"}, 0, 2, del, {"ab"}, 0, 2},
      {"delete past the end joins", {"ab", "cd"}, 0, 5, del, {"abcd"}, 0, 5},
  });
}

// Vertical moves pull the column into the target line and keep no goal column. From column 10, one
// move down onto "xyz" gives 3, and a second move onto "longer line" stays at 3. Horizontal moves
// clamp to 0 and the line's character count.
TEST(BufferEdit, CursorMoves) {
  const auto move = [](std::ptrdiff_t dr, std::ptrdiff_t dc) {
    return [dr, dc](Buffer& b) { b.move_cursor(dr, dc); };
  };
  // The line lengths are 12, 3 and 11 characters.
  const Lines doc = {"0123456789ab", "xyz", "longer line"};
  check({
      {"down onto a shorter line", doc, 0, 10, move(1, 0), doc, 1, 3},
      {"no goal column", doc, 0, 10,
       [&](Buffer& b) {
         // Two separate calls, so the second move starts from column 3, not from the remembered
         // 10.
         b.move_cursor(1, 0);
         b.move_cursor(1, 0);
       },
       doc, 2, 3},
      {"left at column 0", doc, 1, 0, move(0, -1), doc, 1, 0},
      {"right at the end", doc, 1, 3, move(0, 1), doc, 1, 3},
      {"up from the first line pulls in", {"ab", "c"}, 0, 9, move(-1, 0), {"ab", "c"}, 0, 2},
      {"down from the last line", doc, 2, 4, move(1, 0), doc, 2, 4},
      {"page down", doc, 0, 1, move(40, 0), doc, 2, 1},
      {"far left", doc, 0, 5, move(0, -100), doc, 0, 0},
      {"far right", doc, 0, 5, move(0, 100), doc, 0, 12},
      {"extreme deltas", doc, 1, 1, move(PTRDIFF_MAX, PTRDIFF_MIN), doc, 2, 0},
      {"extreme deltas back", doc, 1, 1, move(PTRDIFF_MIN, PTRDIFF_MAX), doc, 0, 12},
      {"document end", doc, 0, 3, [](Buffer& b) { b.document_end(); }, doc, 2, 11},
  });
}

// A cursor row beyond the last line is treated as the last line before the edit. Row 7 of a
// two-line document becomes row 1.
TEST(BufferEdit, CursorRowOutsideTheDocumentIsBroughtBack) {
  check({
      {"typing", {"ab", "c"}, 7, 0, type(U'x'), {"ab", "xc"}, 1, 1},
      {"line break", {"ab", "c"}, 7, 1, enter, {"ab", "c", ""}, 2, 0},
  });
}

// Each edit sets modified even when it changes nothing, such as backspace at the very start or
// delete at the very end. Moves and document_end leave it unset.
TEST(BufferEdit, EveryEditSetsModifiedEvenAtTheEdges) {
  const std::function<void(Buffer&)> ops[] = {type(U'x'), paste("y"), enter, back, del};
  test_support::TempDir dir;
  for (const auto& op : ops) {
    // At column 0 backspace has nothing to remove.
    Buffer start = with(dir, {"ab"}, 0, 0);
    // At column 2 of "ab" delete has nothing to remove.
    Buffer end = with(dir, {"ab"}, 0, 2);
    op(start);
    op(end);
    EXPECT_TRUE(start.modified);
    EXPECT_TRUE(end.modified);
  }
  Buffer b = with(dir, {"ab"}, 0, 0);
  b.move_cursor(0, 1);
  b.document_end();
  EXPECT_FALSE(b.modified);
}

TEST(BufferQueries, CharCountAndIndentation) {
  test_support::TempDir dir;
  const Buffer b = with(dir, {"\t  x y", "é😀", "", "x  ", " \u00A0a"}, 0, 0);
  const std::size_t counts[] = {6, 2, 0, 3, 3};
  const char* indents[] = {"\t  ", "", "", "", " "};
  for (std::size_t row = 0; row < 5; ++row) {
    EXPECT_EQ(b.char_count(row), counts[row]) << row;
    EXPECT_EQ(b.indent_of(row), indents[row]) << row;
  }
  EXPECT_EQ(b.char_count(5), 0u);
  EXPECT_EQ(b.indent_of(5), "");
}

// name is the path's last component and extension is the lowercased text after its last dot. The
// extension is empty when there is no dot, when the only dot leads (".bashrc") or when a dot ends
// the name. Invalid bytes show as U+FFFD. A path with no usable last component ("a/..", "/") names
// the buffer "Sem título", and so does a missing path, which also gives that text as full_path.
TEST(BufferNames, NameFullPathAndExtension) {
  struct Row {
    std::optional<std::string> path;
    const char* name;
    const char* full;
    const char* ext;
  };
  const Row rows[] = {
      {"src/Notes.TXT", "Notes.TXT", "src/Notes.TXT", "txt"},
      {"Makefile", "Makefile", "Makefile", ""},
      {".bashrc", ".bashrc", ".bashrc", ""},
      {"a/x.tar.gz", "x.tar.gz", "a/x.tar.gz", "gz"},
      {"notes.", "notes.", "notes.", ""},
      {"dir/\xFF.RS", "\uFFFD.RS", "dir/\uFFFD.RS", "rs"},
      {"CANÇÃO.ÇÃO", "CANÇÃO.ÇÃO", "CANÇÃO.ÇÃO", "ção"},
      {"a/..", "Sem título", "a/..", ""},
      {"/", "Sem título", "/", ""},
      {std::nullopt, "Sem título", "Sem título", ""},
  };
  test_support::TempDir dir;
  // One buffer is reused for every row; only its path is changed.
  Buffer b = buffer_test::load(dir, "");
  for (const auto& r : rows) {
    SCOPED_TRACE(r.full);
    b.path = r.path;
    EXPECT_EQ(b.name(), r.name);
    EXPECT_EQ(b.full_path(), r.full);
    EXPECT_EQ(b.extension(), r.ext);
  }
}

}  // namespace
