// Styled text for widgets: a span is a piece of text with one style, a line a row of spans.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tui/style.hpp"

namespace tui {

struct Span {
  std::string text;
  Style style;
};

struct Line {
  std::vector<Span> spans;

  Line() = default;
  Line(std::vector<Span> s) : spans(std::move(s)) {}
  Line(std::string text, Style style = {}) { spans.push_back(Span{std::move(text), style}); }
};

}  // namespace tui
