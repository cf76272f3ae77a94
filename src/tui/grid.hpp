// The grid of cells a frame is drawn into. Writing text keeps wide characters whole: a wide
// character takes its cell and the next (a cell of width 0), and writing over either half turns
// the other half into a blank.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "tui/cell.hpp"
#include "tui/rect.hpp"

namespace tui {

class Grid {
 public:
  Grid() = default;
  Grid(std::uint16_t width, std::uint16_t height);

  std::uint16_t width() const { return width_; }
  std::uint16_t height() const { return height_; }
  Rect area() const { return Rect{0, 0, width_, height_}; }

  Cell& at(std::uint16_t x, std::uint16_t y) { return cells_[index(x, y)]; }
  const Cell& at(std::uint16_t x, std::uint16_t y) const { return cells_[index(x, y)]; }
  std::span<const Cell> cells() const { return cells_; }

  // Every cell blank, at the new size.
  void resize(std::uint16_t width, std::uint16_t height);
  void reset();

  // Paints `style` over the cells of `r` that lie in the grid.
  void paint(Rect r, const Style& style);
  // Makes the cells of `r` blanks in the terminal's default colours.
  void clear(Rect r);
  // Moves rows [top, bottom) up by `rows` (down when negative), as a terminal scrolls a region:
  // the rows that come in are blanks in the default colours.
  void shift_rows(std::uint16_t top, std::uint16_t bottom, int rows);

  // Writes `text` on row `y` from column `x`, painting `style` over each cell it writes, and stops
  // before column `limit` (and the grid's edge): a wide character that does not fit whole is left
  // out, with all that follows. A zero-width character joins the cell before it, which must lie at
  // `join_from` or right of it (by default `x`: text joins nothing outside itself); with no such
  // cell it is dropped. Control characters show as their control pictures (U+2400 to U+241F,
  // U+2421), never as control bytes. Returns the column after the last cell written.
  std::uint16_t put_str(std::uint16_t x, std::uint16_t y, std::string_view text, const Style& style,
                        std::uint16_t limit);
  std::uint16_t put_str(std::uint16_t x, std::uint16_t y, std::string_view text, const Style& style,
                        std::uint16_t limit, std::uint16_t join_from);

 private:
  std::size_t index(std::uint16_t x, std::uint16_t y) const {
    return static_cast<std::size_t>(y) * width_ + x;
  }
  void place(std::uint16_t x, std::uint16_t y, std::string_view symbol, int width, const Style& s);
  // Turns a wide character cut by an edge at column `x` of row `y` into a blank.
  void split_wide_at(std::uint16_t x, std::uint16_t y);

  std::uint16_t width_ = 0;
  std::uint16_t height_ = 0;
  std::vector<Cell> cells_;
};

}  // namespace tui
