// The buffer against a plain model of it: lines in a vector of strings and every undo step a full
// copy of them. Random keys on both must give the same text, cursor, flags and history.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "buffer/buffer.hpp"
#include "tests/buffer/buffer_helpers.hpp"
#include "text/chars.hpp"
#include "text/utf8.hpp"

namespace {

using buffer::Buffer;

// One history entry of the model: a full copy of the lines with the cursor and the modified flag,
// the same fields expect_same_history reads from buffer::Snapshot.
struct ModelSnapshot {
  std::vector<std::string> lines;
  std::size_t row = 0, col = 0;
  bool modified = false;
};

// A direct reimplementation of the buffer's editing and history rules. Each method mirrors one
// Buffer call, and the test drives both with the same keys.
struct Model {
  std::vector<std::string> lines;
  std::vector<ModelSnapshot> undo_stack, redo_stack;
  std::size_t row = 0, col = 0;
  bool modified = false, typing_run = false;

  // Characters, not bytes, in row r.
  std::size_t count(std::size_t r) const { return text::char_count(lines[r]); }

  // A typed character inside an open run records nothing. Any other call saves the state from
  // before the edit, drops the oldest entry past MAX_UNDO_STEPS, empties redo, and opens a run
  // only for typed input.
  void checkpoint(bool typed) {
    if (typed && typing_run) return;
    undo_stack.push_back({lines, row, col, modified});
    // Erasing from the front keeps the newest steps.
    if (undo_stack.size() > buffer::MAX_UNDO_STEPS) undo_stack.erase(undo_stack.begin());
    // Redo is emptied even by edits that end up changing nothing.
    redo_stack.clear();
    typing_run = typed;
  }
  void type(char32_t c) {
    checkpoint(true);
    std::string& line = lines[row];
    line.insert(text::byte_offset(line, col), text::encode(c));
    // Since count(row) already includes the new character, count - 1 is the old length. For "ab"
    // at column 9, 'x' lands at the end: min(9, 2) + 1 = 3.
    col = std::min(col, count(row) - 1) + 1;
    modified = true;
  }
  // Pasting types each character, so it joins an already open run; the run is then closed, so the
  // next key opens a new step. An empty text records nothing and leaves modified as it was.
  void paste(std::string_view s) {
    std::size_t pos = 0;
    while (pos < s.size()) type(text::next_char(s, pos));
    // Closes the run even when nothing was typed.
    typing_run = false;
  }
  // Mirrors the buffer's auto-indent. The indent comes from the whole line before the split, and
  // four spaces are added when the last non-blank character left of the cursor is '{'.
  void newline() {
    checkpoint(false);
    std::string& line = lines[row];
    // On an all-blank line find_first_not_of gives npos, so the whole line becomes the indent.
    std::string indent = line.substr(0, line.find_first_not_of(" \t"));
    const std::size_t split = text::byte_offset(line, col);
    const std::string rest = line.substr(split);
    line.erase(split);
    // Stays 0 when the left part has no non-blank character, so no extra indent is added.
    char32_t last = 0;
    for (std::size_t pos = 0; pos < line.size();) {
      const char32_t c = text::next_char(line, pos);
      if (!text::is_white_space(c)) last = c;
    }
    if (last == U'{') indent += "    ";
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(row) + 1, indent + rest);
    ++row;
    // Indent bytes are spaces and tabs only, so its byte size equals its character count.
    col = indent.size();
    modified = true;
  }
  // The step and modified are recorded even at the document's start, where nothing is removed.
  void backspace() {
    checkpoint(false);
    if (col > 0) {
      std::string& line = lines[row];
      // Erasing from the previous character's byte offset removes multibyte characters whole.
      const std::size_t from = text::byte_offset(line, col - 1);
      line.erase(from, text::byte_offset(line, col) - from);
      --col;
    } else if (row > 0) {
      const std::string removed = lines[row];
      lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(row));
      --row;
      // The length before appending is the join point where the cursor belongs.
      col = count(row);
      lines[row] += removed;
    }
    modified = true;
  }
  // At the end of a line the next line is pulled up. The cursor never moves.
  void del() {
    checkpoint(false);
    if (col < count(row)) {
      std::string& line = lines[row];
      const std::size_t from = text::byte_offset(line, col);
      line.erase(from, text::byte_offset(line, col + 1) - from);
    } else if (row + 1 < lines.size()) {
      lines[row] += lines[row + 1];
      lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(row) + 1);
    }
    modified = true;
  }
  // Only small deltas, so plain signed arithmetic is enough here.
  void move(std::ptrdiff_t dr, std::ptrdiff_t dc) {
    const auto clamp = [](std::ptrdiff_t v, std::size_t max) {
      return static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(v, 0, static_cast<std::ptrdiff_t>(max)));
    };
    row = clamp(static_cast<std::ptrdiff_t>(row) + dr, lines.size() - 1);
    // A purely vertical move pulls the column into the new row without remembering a goal column.
    col = dc == 0 ? std::min(col, count(row)) : clamp(static_cast<std::ptrdiff_t>(col) + dc, count(row));
    typing_run = false;
  }
  // Undo and redo share this, with the two stacks swapped. It saves the current state on the other
  // stack, restores the popped snapshot with modified taken from it, and ends the run. With
  // nothing to pop it changes nothing, not even the run.
  bool step(std::vector<ModelSnapshot>& from, std::vector<ModelSnapshot>& to) {
    if (from.empty()) return false;
    ModelSnapshot s = from.back();
    from.pop_back();
    to.push_back({lines, row, col, modified});
    lines = s.lines;
    // Snapshots can hold cursors set by direct writes, so both coordinates are pulled back into
    // the restored text.
    row = std::min(s.row, lines.size() - 1);
    col = std::min(s.col, count(row));
    modified = s.modified;
    typing_run = false;
    return true;
  }
};

// Compares the stacks entry by entry, oldest first.
void expect_same_history(const std::vector<buffer::Snapshot>& got, const std::vector<ModelSnapshot>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t k = 0; k < got.size(); ++k) {
    ASSERT_TRUE(got[k].lines == want[k].lines) << "snapshot " << k;
    EXPECT_EQ(got[k].cursor_row, want[k].row) << "snapshot " << k;
    EXPECT_EQ(got[k].cursor_col, want[k].col) << "snapshot " << k;
    EXPECT_EQ(got[k].modified, want[k].modified) << "snapshot " << k;
  }
}

// The fields a user or later key can observe. Full snapshot contents are compared only when
// whole_history is set; otherwise only the stack sizes are.
void expect_same(const Buffer& b, const Model& m, bool whole_history) {
  ASSERT_TRUE(b.lines == m.lines);
  ASSERT_EQ(b.cursor_row, m.row);
  ASSERT_EQ(b.cursor_col, m.col);
  ASSERT_EQ(b.modified, m.modified);
  ASSERT_EQ(b.typing_run, m.typing_run);
  ASSERT_EQ(b.undo_stack.size(), m.undo_stack.size());
  ASSERT_EQ(b.redo_stack.size(), m.redo_stack.size());
  // Undo and redo together never hold more than MAX_UNDO_STEPS entries.
  ASSERT_LE(b.undo_stack.size() + b.redo_stack.size(), buffer::MAX_UNDO_STEPS);
  if (whole_history) {
    expect_same_history(b.undo_stack, m.undo_stack);
    expect_same_history(b.redo_stack, m.redo_stack);
  }
}

// A document of several chunks, with indentation, braces and characters of every UTF-8 length.
std::string start_text() {
  // 1500 lines. Every fifth line opens a brace with a two-space indent, other multiples of seven
  // are empty, and the rest are tab-indented with é and 😀. For example, i = 0 gives "  fn f0() {"
  // and i = 7 gives an empty line.
  std::string s;
  for (int i = 0; i < 1500; ++i) {
    const std::string n = std::to_string(i);
    s += i % 5 == 0 ? "  fn f" + n + "() {\n" : i % 7 == 0 ? "\n" : "\tx = \"é😀\" + " + n + ";\n";
  }
  return s;
}

// The same with lines long enough to be held in pieces, of tabs, braces and wide characters.
std::string with_long_lines() {
  std::string s = start_text();
  std::string long_line;
  // Pieces are appended until the line reaches at least three times LONG_LINE_BYTES.
  for (int i = 0; long_line.size() < 3 * text::LONG_LINE_BYTES; ++i) long_line += "\tx{é😀" + std::to_string(i) + "} ";
  for (const std::size_t at : {std::size_t{0}, s.size() / 3, s.size() / 2}) {
    // Each long line goes right after the first line end at or past the position, so it forms a
    // line of its own.
    s.insert(s.find('\n', at) + 1, long_line + "\n");
  }
  // The last line has no line end and is just over LONG_LINE_BYTES.
  return s + long_line.substr(0, text::LONG_LINE_BYTES + 5);
}

// Five runs of 3000 steps. Fixed seeds make any failure repeat exactly.
TEST(BufferModel, RandomKeysMatchThePlainModel) {
  test_support::TempDir dir;
  struct Run {
    std::string doc;
    unsigned seed;
  };
  const Run runs[] = {{start_text(), 1}, {start_text(), 2}, {start_text(), 3}, {with_long_lines(), 4},
                      {with_long_lines(), 5}};
  for (const auto& [doc, seed] : runs) {
    SCOPED_TRACE(seed);
    std::mt19937 rng(seed);
    // A uniform index in [0, n - 1]. n must be at least 1.
    const auto pick = [&](std::size_t n) {
      return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
    };
    Buffer b = buffer_test::load(dir, doc);
    Model m;
    for (const text::LineView line : b.lines) m.lines.push_back(line.str());
    // The LF is typed into a line and the braces trigger indentation, so both paths get exercised.
    const char32_t chars[] = {U'a', U'{', U' ', U'\t', U'é', U'😀', U'}', U'\n'};
    // Tab's four spaces, an empty paste, a paste with an LF, and a brace.
    const char* texts[] = {"    ", "", "ab\ncd", "{"};
    std::size_t most_steps = 0;
    for (int step = 0; step < 3000; ++step) {
      // Long stretches of undo or redo walk to the ends of the history.
      const std::size_t op = step % 600 < 40 ? 9 : step % 600 < 70 ? 10 : pick(13);
      switch (op) {
        case 0:
        case 1:
        case 2: {
          const char32_t c = chars[pick(std::size(chars))];
          b.insert_char(c);
          m.type(c);
          break;
        }
        case 3: {
          const char* t = texts[pick(std::size(texts))];
          b.insert_str(t);
          m.paste(t);
          break;
        }
        case 4:
          b.insert_newline();
          m.newline();
          break;
        case 5:
          b.backspace();
          m.backspace();
          break;
        case 6:
          b.delete_forward();
          m.del();
          break;
        case 7: {
          const auto dr = static_cast<std::ptrdiff_t>(pick(5)) - 2;
          const auto dc = static_cast<std::ptrdiff_t>(pick(5)) - 2;
          b.move_cursor(dr, dc);
          m.move(dr, dc);
          break;
        }
        case 8:
          // A direct cursor write, as find and the jumps do; often onto a chunk's first line or
          // into a long line.
          m.row = pick(3) == 0 ? std::min(m.lines.size() - 1, pick(6) * text::CHUNK_LINES)
                               : pick(m.lines.size());
          if (pick(2) == 0) {
            // Half the time it scans circularly from a random line for a long line and stops at
            // the first one found; if there is none, the row stays.
            for (std::size_t r = pick(m.lines.size()), k = 0; k < m.lines.size(); ++k, r = (r + 1) % m.lines.size()) {
              if (m.lines[r].size() > text::LONG_LINE_BYTES) {
                m.row = r;
                break;
              }
            }
          }
          // Any column from 0 to the line's length, both ends included.
          m.col = pick(m.count(m.row) + 1);
          // Writing the fields directly bypasses move_cursor, so the typing run is left as it is.
          b.cursor_row = m.row;
          b.cursor_col = m.col;
          break;
        case 9:
          ASSERT_EQ(b.undo(), m.step(m.undo_stack, m.redo_stack));
          break;
        case 10:
          ASSERT_EQ(b.redo(), m.step(m.redo_stack, m.undo_stack));
          break;
        case 11:
          b.document_end();
          // The model moves only the cursor, keeping the run and the history as the buffer does.
          m.row = m.lines.size() - 1;
          m.col = m.count(m.row);
          break;
        default:
          ASSERT_TRUE(b.save());
          // Saving changes only the modified flag.
          m.modified = false;
      }
      // Compared after every step; the full history is compared every 250 steps.
      ASSERT_NO_FATAL_FAILURE(expect_same(b, m, step % 250 == 0))
          << "step " << step << ", operation " << op;
      most_steps = std::max(most_steps, b.undo_stack.size());
    }
    expect_same(b, m, true);
    EXPECT_EQ(most_steps, buffer::MAX_UNDO_STEPS);  // the oldest steps were dropped on the way
    while (b.undo()) ASSERT_TRUE(m.step(m.undo_stack, m.redo_stack));
    EXPECT_FALSE(m.step(m.undo_stack, m.redo_stack));
    expect_same(b, m, true);
  }
}

}  // namespace
