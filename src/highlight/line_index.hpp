// Where the lines of a text start, kept up to date across edits without rescanning the text: an
// edit is found by comparing the old text with the new one from both ends, and only the lines
// between are scanned again.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "highlight/text_colours.hpp"

namespace highlight {

struct SharedBytes {
  std::size_t prefix = 0;  // bytes equal from the start
  std::size_t suffix = 0;  // bytes equal from the end, not overlapping the prefix
};
SharedBytes shared_bytes(std::string_view a, std::string_view b);

struct LineIndex {
  // 0, then the byte after every line feed (see IndexedText).
  std::vector<std::size_t> starts{0};

  static LineIndex of(std::string_view text);
  std::size_t size() const { return starts.size(); }
  IndexedText over(std::string_view text) const { return IndexedText{text, starts}; }
  // The line holding byte `byte`; a line feed belongs to the line it ends.
  std::size_t line_of(std::size_t byte) const;
  // Follows the change from `old_text` (which this index describes) to `text`, whose shared
  // bytes are `shared`, and says which lines it replaced.
  LineEdit update(std::string_view old_text, std::string_view text, SharedBytes shared);
  LineEdit update(std::string_view old_text, std::string_view text) {
    return update(old_text, text, shared_bytes(old_text, text));
  }
};

}  // namespace highlight
