// One frame being drawn: the whole screen's area, its grid, and where the cursor is to stand.
#pragma once

#include <optional>

#include "tui/grid.hpp"
#include "tui/rect.hpp"

namespace tui {

struct Frame {
  Rect area;
  Grid& grid;
  // Where the terminal cursor is shown once the frame is drawn; none hides it.
  std::optional<Position> cursor;

  void set_cursor(Position p) { cursor = p; }

  template <class Widget>
  void render(const Widget& widget, Rect r) {
    widget.render(r, grid);
  }
  template <class Widget, class State>
  void render(const Widget& widget, Rect r, State& state) {
    widget.render(r, grid, state);
  }
};

}  // namespace tui
