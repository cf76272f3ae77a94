// Block rendering: style, then the sides, then the corners where two sides meet, then the title.
#include "tui/block.hpp"

namespace tui {

// Works in unsigned so no coordinate wraps, and each side shrinks only while the extent is
// non-zero, so a one-column area with left and right borders gets width 0. Example: {0,0,10,5}
// with all borders gives {1,1,8,3}. A title takes the top row even without a top border.
Rect Block::inner(Rect area) const {
  unsigned x0 = area.x, y0 = area.y, x1 = area.right(), y1 = area.bottom();
  if (has(borders, Borders::left) && x0 < x1) ++x0;
  if (has(borders, Borders::right) && x0 < x1) --x1;
  if ((has(borders, Borders::top) || !title.empty()) && y0 < y1) ++y0;
  if (has(borders, Borders::bottom) && y0 < y1) --y1;
  return Rect{static_cast<std::uint16_t>(x0), static_cast<std::uint16_t>(y0),
              static_cast<std::uint16_t>(x1 - x0), static_cast<std::uint16_t>(y1 - y0)};
}

void Block::render(Rect area, Grid& grid) const {
  // Clipping first keeps every drawn cell on the grid. The empty check keeps `right` and `bottom`
  // from wrapping below `x` and `y`.
  area = area.intersection(grid.area());
  if (area.empty()) return;
  grid.paint(area, style);
  const std::uint16_t left = area.x, top = area.y;
  const auto right = static_cast<std::uint16_t>(area.right() - 1);
  const auto bottom = static_cast<std::uint16_t>(area.bottom() - 1);
  // A limit of x + 1 lets each border symbol fill exactly one cell.
  const auto put = [&](std::uint16_t x, std::uint16_t y, const char* symbol) {
    grid.put_str(x, y, symbol, border_style, static_cast<std::uint16_t>(x + 1));
  };
  if (has(borders, Borders::top) || has(borders, Borders::bottom)) {
    for (std::uint16_t x = left; x <= right; ++x) {
      if (has(borders, Borders::top)) put(x, top, "─");
      if (has(borders, Borders::bottom)) put(x, bottom, "─");
    }
  }
  for (std::uint16_t y = top; y <= bottom; ++y) {
    if (has(borders, Borders::left)) put(left, y, "│");
    if (has(borders, Borders::right)) put(right, y, "│");
  }
  const bool t = has(borders, Borders::top), b = has(borders, Borders::bottom);
  const bool l = has(borders, Borders::left), r = has(borders, Borders::right);
  // Corners come after the sides so they overwrite the side lines where two sides meet.
  if (t && l) put(left, top, "┌");
  if (t && r) put(right, top, "┐");
  if (b && l) put(left, bottom, "└");
  if (b && r) put(right, bottom, "┘");
  if (title.empty()) return;
  const std::uint16_t from = l ? static_cast<std::uint16_t>(left + 1) : left;
  // The limit is exclusive: the title stops before the right border column, or at the area's edge
  // without one.
  const std::uint16_t limit = r ? right : area.right();
  grid.put_str(from, top, title, title_style, limit);
}

}  // namespace tui
