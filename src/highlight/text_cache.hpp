// Resumable highlighting of a whole text, for the graphical editor, which asks again after every
// change. The pieces of each line of the last text are kept with parse states every
// CHECKPOINT_LINES lines; a new text reuses the lines before the first changed one, parses from
// there, and takes the old lines after the changed region back as soon as the parse state before
// one of them equals the state the old parse had there. Lines are compared by content, so the
// result is exactly that of a parse from the start with fresh state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "highlight/engine/parse_state.hpp"
#include "highlight/engine/syntax_set.hpp"
#include "highlight/engine/theme.hpp"
#include "highlight/line_cache.hpp"
#include "highlight/line_highlighter.hpp"
#include "highlight/styled_span.hpp"

namespace highlight {

// Texts remembered at once (the graphical editor highlights only the active tab's text, but
// switching back and forth should not start over).
inline constexpr std::size_t TEXT_SLOTS = 2;

struct TextCheckpoint {
  std::size_t line = 0;  // the state before this line
  engine::ParseState state;
};

struct TextSlot {
  std::size_t grammar = 0;
  std::string text;
  std::vector<std::size_t> starts;  // where each line (cut after its line feed) starts in `text`
  std::vector<std::vector<StyledSpan>> lines;  // the pieces of each line
  std::vector<TextCheckpoint> checkpoints;  // ascending lines, the first at line 0
  std::unique_ptr<LineHighlighter> highlighter;
  std::uint64_t used = 0;
};

class TextCache {
 public:
  // The pieces of the whole text, cut after each line feed (kept), as highlighting from the
  // start with fresh state gives them; a line the engine fails on adds nothing.
  std::vector<StyledSpan> highlight(const engine::SyntaxSet& set, const engine::Theme& theme,
                                    std::size_t grammar, std::string_view text);

 private:
  TextSlot& slot_for(std::size_t grammar, std::string_view text);

  std::mutex mutex_;
  std::vector<TextSlot> slots_;
  std::uint64_t clock_ = 0;
};

// The line starts of a text cut after each line feed; an empty text has no line.
std::vector<std::size_t> line_starts(std::string_view text);

}  // namespace highlight
