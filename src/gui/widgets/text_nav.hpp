// Moving through UTF-8 text by byte offsets that stay on character boundaries: characters,
// words and lines. The text-editing widget's cursor moves with these. Two places are never
// boundaries, so that the bytes around them stay as the file had them: between a carriage return
// and the line feed after it (the pair counts as one character), and before a byte-order mark at
// the start of the text.
#pragma once

#include <cstddef>
#include <string_view>

namespace gui::widgets {

// Where the caret may first stand: after a byte-order mark, else 0.
std::size_t text_start(std::string_view text);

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
// The line's line feed (or the text's end).
std::size_t line_end(std::string_view text, std::size_t pos);
// Where the caret stops at the end of the line: before a carriage return that ends it with the
// line feed.
std::size_t caret_line_end(std::string_view text, std::size_t pos);
// The line break that Enter inserts at `pos`: CR LF when the line ends so (on a last line without
// an end, when the line before does), else LF.
std::string_view line_break_at(std::string_view text, std::size_t pos);

// Characters before byte offset `pos`.
std::size_t char_index(std::string_view text, std::size_t pos);

}  // namespace gui::widgets
