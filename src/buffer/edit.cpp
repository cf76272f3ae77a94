// The editing operations. Each opens its undo step first, then edits one line or joins two.
#include <algorithm>

#include "buffer/buffer.hpp"
#include "text/chars.hpp"
#include "text/utf8.hpp"

namespace buffer {
namespace {

constexpr std::string_view INDENT_STEP = "    ";

// The last character that is not Unicode White_Space is an opening brace.
bool ends_in_open_brace(std::string_view s) {
  char32_t last = 0;
  std::size_t pos = 0;
  while (pos < s.size()) {
    const char32_t c = text::next_char(s, pos);
    if (!text::is_white_space(c)) last = c;
  }
  return last == U'{';
}

}  // namespace

void Buffer::clamp_row() { cursor_row = std::min(cursor_row, lines.size() - 1); }

void Buffer::insert_char(char32_t c) {
  clamp_row();
  checkpoint(true);
  // A surrogate or a value past U+10FFFF has no UTF-8 form; storing one would make the file unreadable.
  if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = text::REPLACEMENT;
  std::string line(lines[cursor_row]);
  line.insert(text::byte_offset(line, cursor_col), text::encode(c));
  // A column beyond the line's end is taken as the end.
  cursor_col = std::min(cursor_col, text::char_count(line) - 1) + 1;
  lines.set(cursor_row, line);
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
  const std::string_view line = lines[cursor_row];
  const std::size_t split = text::byte_offset(line, cursor_col);
  const std::string left(line.substr(0, split));
  // The blanks before the cursor only matter for the brace test; the line keeps them.
  if (ends_in_open_brace(left)) indent += INDENT_STEP;
  const std::size_t new_col = indent.size();  // spaces and tabs: one byte per character
  std::string next = std::move(indent);
  next += line.substr(split);
  lines.set(cursor_row, left);
  lines.insert(cursor_row + 1, next);
  ++cursor_row;
  cursor_col = new_col;
  modified = true;
}

void Buffer::backspace() {
  clamp_row();
  checkpoint(false);
  const std::string_view line = lines[cursor_row];
  // A column beyond the line's end is taken as the end.
  const std::size_t col = std::min(cursor_col, text::char_count(line));
  if (col > 0) {
    const std::size_t from = text::byte_offset(line, col - 1);
    std::string edited(line.substr(0, from));
    edited += line.substr(text::byte_offset(line, col));
    lines.set(cursor_row, edited);
    cursor_col = col - 1;
  } else if (cursor_row > 0) {
    std::string joined(lines[cursor_row - 1]);
    cursor_col = text::char_count(joined);
    joined += line;
    lines.erase(cursor_row);
    --cursor_row;
    lines.set(cursor_row, joined);
  }
  modified = true;
}

void Buffer::delete_forward() {
  clamp_row();
  checkpoint(false);
  const std::string_view line = lines[cursor_row];
  if (cursor_col < text::char_count(line)) {
    const std::size_t from = text::byte_offset(line, cursor_col);
    std::string edited(line.substr(0, from));
    edited += line.substr(text::byte_offset(line, cursor_col + 1));
    lines.set(cursor_row, edited);
  } else if (cursor_row + 1 < lines.size()) {
    std::string joined(line);
    joined += lines[cursor_row + 1];
    lines.erase(cursor_row + 1);
    lines.set(cursor_row, joined);
  }
  modified = true;
}

}  // namespace buffer
