// A block: an area with a style painted over it, borders on the chosen sides in single-line box
// characters, and a title on its top row.
#pragma once

#include <cstdint>
#include <string>

#include "tui/grid.hpp"

namespace tui {

enum class Borders : std::uint8_t { none = 0, top = 1, right = 2, bottom = 4, left = 8, all = 15 };

constexpr Borders operator|(Borders a, Borders b) {
  return static_cast<Borders>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool has(Borders set, Borders side) {
  return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(side)) != 0;
}

struct Block {
  Borders borders = Borders::none;
  Style border_style;
  // Drawn on the top row from its left end, after the corner when there is a left border, and cut
  // before the right border. An empty title is no title.
  std::string title;
  Style title_style;
  Style style;  // painted over the whole area first

  // The area less the bordered columns and rows, and less the top row when a title stands there.
  Rect inner(Rect area) const;
  void render(Rect area, Grid& grid) const;
};

}  // namespace tui
