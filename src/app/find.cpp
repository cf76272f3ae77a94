// Find in the active document: the next or previous occurrence of the find bar's query, visiting
// each line once from the cursor line with wrap-around, case-insensitively.
#include <optional>

#include "app/app.hpp"
#include "text/case.hpp"
#include "text/utf8.hpp"

namespace app {
namespace {

bool matches_at(const std::u32string& hay, const std::u32string& needle, std::size_t i) {
  return hay.compare(i, needle.size(), needle) == 0;
}

// The start to take on one line: after (forward) or before (backward) `col` on the cursor line,
// the first or the last start elsewhere.
std::optional<std::size_t> start_on_line(const std::u32string& hay, const std::u32string& needle, bool forward,
                                         std::optional<std::size_t> cursor_col) {
  if (hay.size() < needle.size()) return std::nullopt;
  const std::size_t last = hay.size() - needle.size();
  if (forward) {
    const std::size_t from = cursor_col ? *cursor_col + 1 : 0;
    for (std::size_t i = from; i <= last; ++i) {
      if (matches_at(hay, needle, i)) return i;
    }
    return std::nullopt;
  }
  std::size_t end = last + 1;  // one past the highest start to try
  if (cursor_col) end = std::min(end, *cursor_col);
  for (std::size_t i = end; i-- > 0;) {
    if (matches_at(hay, needle, i)) return i;
  }
  return std::nullopt;
}

}  // namespace

void App::find_next(bool forward) {
  if (!prompt) return;
  const Find* find = std::get_if<Find>(&*prompt);
  if (find == nullptr || find->query.empty()) return;
  const std::u32string needle = text::decode(text::to_lower(find->query));
  buffer::Buffer* b = active_buffer();
  if (b == nullptr) return;

  const std::size_t n = b->lines.size();
  std::string scratch;
  for (std::size_t j = 0; j < n; ++j) {
    const std::size_t row = forward ? (b->cursor_row + j) % n : (b->cursor_row + n - j) % n;
    const std::optional<std::size_t> col = j == 0 ? std::optional(b->cursor_col) : std::nullopt;
    if (const auto start = start_on_line(text::lower_each(b->lines[row].contiguous(scratch)), needle, forward, col)) {
      b->cursor_row = row;
      b->cursor_col = *start;
      return;
    }
  }
  status = "Nenhuma ocorrência encontrada";
}

}  // namespace app
