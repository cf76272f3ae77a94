// Paragraph rendering.
#include "tui/paragraph.hpp"

namespace tui {

void render_line(const Line& line, std::uint16_t x, std::uint16_t y, std::uint16_t limit, Grid& grid) {
  // A zero-width character that starts a span joins the end of the span before it.
  const std::uint16_t start = x;
  for (const Span& span : line.spans) {
    if (x >= limit) return;
    x = grid.put_str(x, y, span.text, span.style, limit, start);
  }
}

void Paragraph::render(Rect area, Grid& grid) const {
  area = area.intersection(grid.area());
  if (area.empty()) return;
  grid.paint(area, style);
  std::uint16_t y = area.y;
  for (const Line& line : lines) {
    if (y >= area.bottom()) return;
    render_line(line, area.x, y, area.right(), grid);
    ++y;
  }
}

}  // namespace tui
