// List rendering.
#include "tui/list.hpp"

#include <algorithm>

namespace tui {

// Example: with 10 items, 3 rows, selected 7 and offset 2, 7 is at least 2 + 3, so the offset
// becomes 7 + 1 − 3 = 5 and the rows show items 5 to 7.
void correct(ListState& state, std::size_t items, std::size_t rows) {
  if (items == 0 || rows == 0) return;
  state.selected = std::min(state.selected, items - 1);
  state.offset = std::min(state.offset, items - 1);
  if (state.selected < state.offset) {
    state.offset = state.selected;
  } else if (state.selected >= state.offset + rows) {
    state.offset = state.selected + 1 - rows;
  }
}

void List::render(Rect area, Grid& grid, ListState& state) const {
  area = area.intersection(grid.area());
  if (area.empty()) return;
  grid.paint(area, style);
  if (items.empty()) return;
  correct(state, items.size(), area.height);
  // Correction keeps the offset at or below the last item, so i starts at the offset and the
  // subtraction cannot wrap.
  for (std::size_t i = state.offset; i < items.size() && i - state.offset < area.height; ++i) {
    const Rect row{area.x, static_cast<std::uint16_t>(area.y + (i - state.offset)), area.width, 1};
    grid.paint(row, items[i].style);
    grid.put_str(row.x, row.y, items[i].text, Style{}, row.right());
    // The highlight is painted after the text, so its colours override the item's on the selected
    // row.
    if (i == state.selected) grid.paint(row, highlight_style);
  }
}

}  // namespace tui
