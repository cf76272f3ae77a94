// A list: one item per row, a style over the whole area, a highlight style over the selected row,
// no selection symbol, and a state that outlives the frame.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tui/grid.hpp"

namespace tui {

struct ListItem {
  std::string text;
  Style style;  // painted over the item's whole row before its text
};

struct ListState {
  std::size_t selected = 0;
  std::size_t offset = 0;  // the first item shown
  bool operator==(const ListState&) const = default;
};

struct List {
  std::vector<ListItem> items;
  Style style;
  Style highlight_style;

  // Corrects `state` (see `correct`) and draws the items from its offset.
  void render(Rect area, Grid& grid, ListState& state) const;
};

// The correction: the selected index and the offset are clamped to the last item, then the offset
// moves the least that brings the selected row among the `rows` that fit (onto the first row when it
// lay above, onto the last when it lay below). With no items or no rows the state stays as it is.
void correct(ListState& state, std::size_t items, std::size_t rows);

}  // namespace tui
