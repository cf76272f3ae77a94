// The process-wide highlighter: names the language of a grammar hint (a lower-cased file
// extension) and colours lines or whole texts with the built-in grammars and the theme
// "base16-ocean.dark".
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "highlight/engine/syntax_set.hpp"
#include "highlight/engine/theme.hpp"
#include "highlight/line_cache.hpp"
#include "highlight/rgb.hpp"
#include "highlight/styled_span.hpp"
#include "highlight/text_cache.hpp"
#include "text/lines.hpp"

namespace highlight {

inline constexpr Rgb FALLBACK_FOREGROUND{0xC0, 0xC5, 0xCE};
inline constexpr Rgb FALLBACK_BACKGROUND{0x2B, 0x30, 0x3B};

// Read-only once built, apart from the checkpoint caches behind the document and text calls,
// which have their own locks and never change a result.
struct Highlighter {
  engine::SyntaxSet syntax_set;
  engine::Theme theme;
  Rgb foreground;
  Rgb background;
  std::unique_ptr<LineCache> cache = std::make_unique<LineCache>();
  std::unique_ptr<TextCache> text_cache = std::make_unique<TextCache>();

  // The display name of the grammar chosen for the hint.
  std::string syntax_name(std::string_view hint) const;
  // One list per line for the first min(count, lines.size()) lines, each given without a line
  // feed; a line the engine fails on gets an empty list.
  std::vector<std::vector<StyledSpan>> highlight_lines(std::string_view hint,
                                                       std::span<const std::string> lines,
                                                       std::size_t count) const;
  // The same for a document, resumed from the checkpoints of earlier calls.
  std::vector<std::vector<StyledSpan>> highlight_lines(std::string_view hint, const text::Lines& lines,
                                                       std::size_t count) const;
  // Only the lists of lines [first, min(end, lines.size())), each as highlighting from line 0
  // gives it, shared with the cache; what the terminal view asks for every frame. With a budget,
  // all lists are null when more than `budget` bytes above the lines would have to be parsed first.
  std::vector<SpanList> highlight_range(std::string_view hint, const text::Lines& lines, std::size_t first,
                                        std::size_t end, std::size_t budget = SIZE_MAX) const;
  // Parses about `budget` bytes' worth of further lines of the document last highlighted (see
  // LineCache::warm), for a later jump, when `lines` are still the lines of that call. Results
  // never change.
  WarmResult warm(std::string_view hint, const text::Lines& lines, std::size_t budget) const;
  // The text cut after each line feed (kept); a line the engine fails on adds nothing. Resumed
  // from the lines and states of earlier calls, so an edit costs the lines it changed.
  std::vector<StyledSpan> highlight_text(std::string_view hint, std::string_view text) const;

  // The grammar for a hint: by extension, else by name, else "Plain Text".
  std::size_t choose_grammar(std::string_view hint) const;
};

// Builds a highlighter from a grammar set and the theme taken out of a theme set under the key
// "base16-ocean.dark"; without one, an internal fault (std::logic_error "tema base16-ocean.dark
// não encontrado").
Highlighter make_highlighter(engine::SyntaxSet syntax_set, std::optional<engine::Theme> theme);

// The one Highlighter of the process, built on the first call (once, even when several threads
// ask at the same time) from the built-in grammar and theme sets.
const Highlighter& highlighter();

}  // namespace highlight
