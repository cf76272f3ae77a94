// One coloured piece of text: the style the theme gives it and a copy of the text.
#pragma once

#include <string>

#include "highlight/engine/color.hpp"

namespace highlight {

struct StyledSpan {
  engine::Style style;
  std::string text;
  friend bool operator==(const StyledSpan&, const StyledSpan&) = default;
};

}  // namespace highlight
