// One frame being drawn: the whole screen's area, its grid, and where the cursor is to stand.
#pragma once

#include <cstdint>
#include <optional>

#include "tui/grid.hpp"
#include "tui/rect.hpp"

namespace tui {

// Rows [top, bottom) of the whole width whose content moved up by `rows` since the last frame
// (down when negative).
struct Scroll {
  std::uint16_t top = 0;
  std::uint16_t bottom = 0;
  int rows = 0;
};

struct Frame {
  Rect area;
  Grid& grid;
  // Where the terminal cursor is shown once the frame is drawn; none hides it.
  std::optional<Position> cursor;
  // A hint that lets the terminal shift rows instead of writing them again; it is taken only
  // when that writes less, and the screen comes out the same either way.
  std::optional<Scroll> scroll = std::nullopt;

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
