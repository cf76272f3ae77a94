// A paragraph: lines of styled spans from the area's top-left corner, left-aligned, not wrapped;
// each line is cut at the right edge and lines below the bottom are left out. The paragraph's own
// style is painted over the whole area first.
#pragma once

#include <vector>

#include "tui/grid.hpp"
#include "tui/text.hpp"

namespace tui {

struct Paragraph {
  std::vector<Line> lines;
  Style style;

  void render(Rect area, Grid& grid) const;
};

// Writes one line on row `y` from column `x`, cut before column `limit`.
void render_line(const Line& line, std::uint16_t x, std::uint16_t y, std::uint16_t limit, Grid& grid);

}  // namespace tui
