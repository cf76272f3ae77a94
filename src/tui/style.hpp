// A style as widgets give it: what it sets, and nothing of what it leaves alone.
#pragma once

#include <optional>

#include "term/color.hpp"

namespace tui {

using term::Color;
using term::Modifier;

struct Style {
  std::optional<Color> fg;
  std::optional<Color> bg;
  Modifier modifiers = Modifier::none;  // added to what a cell has; never taken away

  static Style with_fg(Color c) { return Style{c, std::nullopt, Modifier::none}; }
  static Style with_bg(Color c) { return Style{std::nullopt, c, Modifier::none}; }
  static Style colors(Color fg, Color bg) { return Style{fg, bg, Modifier::none}; }
  Style bold() const { return with(Modifier::bold); }
  Style italic() const { return with(Modifier::italic); }
  Style underlined() const { return with(Modifier::underlined); }
  Style marked() const { return with(Modifier::marked); }
  Style with(Modifier m) const { return Style{fg, bg, modifiers | m}; }

  // This style with `over` painted on top of it.
  Style patched(const Style& over) const {
    return Style{over.fg ? over.fg : fg, over.bg ? over.bg : bg, modifiers | over.modifiers};
  }

  bool operator==(const Style&) const = default;
};

}  // namespace tui
