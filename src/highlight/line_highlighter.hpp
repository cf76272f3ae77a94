// The parsing and styling state of one document from its start: lines go in one after another,
// styled pieces come out.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "highlight/engine/parser.hpp"
#include "highlight/engine/theme.hpp"
#include "highlight/styled_span.hpp"

namespace highlight {

class LineHighlighter {
 public:
  LineHighlighter(const engine::SyntaxSet& set, std::size_t grammar, const engine::Theme& theme);

  // Appends the line's pieces to `out` (neighbours of one style joined); on an engine error
  // appends nothing and returns false.
  bool highlight(std::string_view line, std::vector<StyledSpan>& out);
  // Parses the line without styling it, only to carry the state past it.
  bool advance(std::string_view line) { return parser_.parse_line(line, tokens_).has_value(); }

  // The state between lines, to resume from later with a new line highlighter.
  const engine::ParseState& state() const { return parser_.state(); }
  void set_state(engine::ParseState state) { parser_.set_state(std::move(state)); }

 private:
  const engine::Style& style_of(std::uint32_t stack);

  engine::Parser parser_;
  const engine::Theme& theme_;
  std::vector<std::optional<engine::Style>> styles_;  // by stack number
  std::vector<engine::Token> tokens_;
  std::vector<std::string_view> names_;
};

}  // namespace highlight
