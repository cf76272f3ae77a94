// Splitting a rectangle into rows or columns by constraints of exact lengths and minimums.
//
// Rule: every constraint first gets its n cells. Space left over goes to the minimum constraints,
// shared equally, the first ones taking one more cell each while the division leaves a remainder;
// with no minimum constraint it stays unused after the last part. When the n cells do not all fit,
// minimums give way first (the last one first, down to 0), then exact lengths (the last one
// first). Parts always lie side by side inside the rectangle, in order.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "tui/rect.hpp"

namespace tui {

struct Constraint {
  enum class Kind : std::uint8_t { Length, Min };
  Kind kind = Kind::Length;
  std::uint16_t n = 0;

  static constexpr Constraint length(std::uint16_t n) { return Constraint{Kind::Length, n}; }
  static constexpr Constraint min(std::uint16_t n) { return Constraint{Kind::Min, n}; }
};

enum class Direction : std::uint8_t { Vertical, Horizontal };  // top to bottom, left to right

std::vector<Rect> split(Rect area, Direction direction, std::span<const Constraint> constraints);

}  // namespace tui
