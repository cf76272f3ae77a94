// Cursor moves. They open no undo step; only `move_cursor` ends a typing run.
#include <algorithm>

#include "buffer/buffer.hpp"

namespace buffer {
namespace {

// `value + delta` clamped to 0 through `max`, without overflow for any delta.
std::size_t clamped_add(std::size_t value, std::ptrdiff_t delta, std::size_t max) {
  if (delta < 0) {
    const std::size_t back = static_cast<std::size_t>(-(delta + 1)) + 1;
    return back >= value ? 0 : std::min(value - back, max);
  }
  const auto ahead = static_cast<std::size_t>(delta);
  return (value >= max || ahead >= max - value) ? max : value + ahead;
}

}  // namespace

// No goal column: a column pulled in on a short line stays there on the next, longer one.
void Buffer::move_cursor(std::ptrdiff_t line_delta, std::ptrdiff_t col_delta) {
  cursor_row = clamped_add(cursor_row, line_delta, lines.size() - 1);
  const std::size_t n = char_count(cursor_row);
  cursor_col = col_delta == 0 ? std::min(cursor_col, n) : clamped_add(cursor_col, col_delta, n);
  typing_run = false;
}

void Buffer::document_end() {
  cursor_row = lines.size() - 1;
  cursor_col = char_count(cursor_row);
}

}  // namespace buffer
