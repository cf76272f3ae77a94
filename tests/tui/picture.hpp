// Grids as pictures: one string per row, each cell's text in order (the second half of a wide
// character adds nothing), so a rendered widget compares with an array of strings.
#pragma once

#include <string>
#include <vector>

#include "tui/grid.hpp"

namespace tui::testing {

inline std::vector<std::string> picture(const Grid& grid) {
  std::vector<std::string> rows;
  for (std::uint16_t y = 0; y < grid.height(); ++y) {
    std::string row;
    for (std::uint16_t x = 0; x < grid.width(); ++x) row += grid.at(x, y).symbol.view();
    rows.push_back(row);
  }
  return rows;
}

}  // namespace tui::testing
