// Moving through UTF-8 text by byte offsets that stay on character boundaries: characters,
// words and lines. The text-editing widget's cursor moves with these.
#pragma once

#include <cstddef>
#include <string_view>

namespace gui::widgets {

std::size_t prev_char(std::string_view text, std::size_t pos);
std::size_t next_char(std::string_view text, std::size_t pos);
// The nearest character boundary at or before `pos`, which may lie anywhere up to the end.
std::size_t floor_boundary(std::string_view text, std::size_t pos);

// Words are runs of letters, digits and "_"; moving by word skips what lies between them.
std::size_t prev_word(std::string_view text, std::size_t pos);
std::size_t next_word(std::string_view text, std::size_t pos);
// The word (or the run of other characters) around `pos`, as [begin, end).
struct Span {
  std::size_t begin = 0;
  std::size_t end = 0;
};
Span word_at(std::string_view text, std::size_t pos);

std::size_t line_start(std::string_view text, std::size_t pos);
std::size_t line_end(std::string_view text, std::size_t pos);

// Characters before byte offset `pos`.
std::size_t char_index(std::string_view text, std::size_t pos);

}  // namespace gui::widgets
