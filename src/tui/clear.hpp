// Clearing: every cell of the area becomes a blank in the terminal's default colours.
#pragma once

#include "tui/grid.hpp"

namespace tui {

struct Clear {
  void render(Rect area, Grid& grid) const { grid.clear(area); }
};

}  // namespace tui
