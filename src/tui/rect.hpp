// Rectangles and positions on the screen, in cells; (0, 0) is the top-left cell.
#pragma once

#include <algorithm>
#include <cstdint>

namespace tui {

struct Position {
  std::uint16_t x = 0;
  std::uint16_t y = 0;
  bool operator==(const Position&) const = default;
};

struct Rect {
  std::uint16_t x = 0;
  std::uint16_t y = 0;
  std::uint16_t width = 0;
  std::uint16_t height = 0;

  // Sums are taken in 32 bits and kept at the edge of the 16-bit screen.
  constexpr std::uint16_t right() const {
    return static_cast<std::uint16_t>(std::min<unsigned>(x + width, UINT16_MAX));
  }
  constexpr std::uint16_t bottom() const {
    return static_cast<std::uint16_t>(std::min<unsigned>(y + height, UINT16_MAX));
  }
  constexpr bool empty() const { return width == 0 || height == 0; }
  constexpr bool contains(Position p) const {
    return p.x >= x && p.x < right() && p.y >= y && p.y < bottom();
  }
  // The part of this rectangle that lies inside `other` (empty at this one's corner when none).
  constexpr Rect intersection(Rect other) const {
    const unsigned x0 = std::max(x, other.x), y0 = std::max(y, other.y);
    const unsigned x1 = std::min(right(), other.right()), y1 = std::min(bottom(), other.bottom());
    if (x0 >= x1 || y0 >= y1) return Rect{x, y, 0, 0};
    return Rect{static_cast<std::uint16_t>(x0), static_cast<std::uint16_t>(y0),
                static_cast<std::uint16_t>(x1 - x0), static_cast<std::uint16_t>(y1 - y0)};
  }

  bool operator==(const Rect&) const = default;
};

}  // namespace tui
