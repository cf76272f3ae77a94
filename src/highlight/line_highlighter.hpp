// The parsing and styling state of one document from its start: lines go in one after another,
// styled pieces come out.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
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

 private:
  const engine::Style& style_of(std::uint32_t stack);

  engine::Parser parser_;
  const engine::Theme& theme_;
  std::vector<std::optional<engine::Style>> styles_;  // by stack number
  std::vector<engine::Token> tokens_;
  std::vector<std::string_view> names_;
};

}  // namespace highlight
