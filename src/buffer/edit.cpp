// The editing operations. Each opens its undo step first, then edits one line or joins two.
#include <algorithm>

#include "buffer/buffer.hpp"
#include "text/utf8.hpp"

namespace buffer {
namespace {

constexpr std::string_view INDENT_STEP = "    ";

}  // namespace

void Buffer::clamp_row() { cursor_row = std::min(cursor_row, lines.size() - 1); }

void Buffer::insert_char(char32_t c) {
  clamp_row();
  checkpoint(true);
  // A surrogate or a value past U+10FFFF has no UTF-8 form; storing one would make the file unreadable.
  if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = text::REPLACEMENT;
  const text::LineView line = lines[cursor_row];
  // A column beyond the line's end is taken as the end.
  const std::size_t col = std::min(cursor_col, line.char_count());
  const std::size_t at = line.byte_offset(col);
  lines.replace(cursor_row, at, at, text::encode(c));
  cursor_col = col + 1;
  modified = true;
}

void Buffer::insert_str(std::string_view s) {
  std::size_t pos = 0;
  while (pos < s.size()) insert_char(text::next_char(s, pos));
  typing_run = false;
}

void Buffer::insert_newline() {
  clamp_row();
  checkpoint(false);
  std::string indent = indent_of(cursor_row);
  const text::LineView line = lines[cursor_row];
  const std::size_t split = line.byte_offset(cursor_col);
  // The blanks before the cursor only matter for the brace test; the line keeps them.
  if (line.last_non_blank_before(split) == U'{') indent += INDENT_STEP;
  const std::size_t new_col = indent.size();  // spaces and tabs: one byte per character
  lines.split(cursor_row, split, indent);
  ++cursor_row;
  cursor_col = new_col;
  modified = true;
}

void Buffer::backspace() {
  clamp_row();
  checkpoint(false);
  const text::LineView line = lines[cursor_row];
  // A column beyond the line's end is taken as the end.
  const std::size_t col = std::min(cursor_col, line.char_count());
  if (col > 0) {
    lines.replace(cursor_row, line.byte_offset(col - 1), line.byte_offset(col), "");
    cursor_col = col - 1;
  } else if (cursor_row > 0) {
    cursor_col = char_count(cursor_row - 1);
    --cursor_row;
    lines.join(cursor_row);
  }
  modified = true;
}

void Buffer::delete_forward() {
  clamp_row();
  checkpoint(false);
  const text::LineView line = lines[cursor_row];
  if (cursor_col < line.char_count()) {
    lines.replace(cursor_row, line.byte_offset(cursor_col), line.byte_offset(cursor_col + 1), "");
  } else if (cursor_row + 1 < lines.size()) {
    lines.join(cursor_row);
  }
  modified = true;
}

}  // namespace buffer
