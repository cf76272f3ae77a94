// The split: sizes first, then positions.
#include "tui/layout.hpp"

namespace tui {
namespace {

// Every part starts at its n while the minimums are counted. For example, total 10 with length(1),
// min(1), length(1) gives 1, 8, 1, and total 2 gives 1, 0, 1 because the only minimum gives way.
std::vector<unsigned> sizes_for(unsigned total, std::span<const Constraint> constraints) {
  std::vector<unsigned> sizes;
  sizes.reserve(constraints.size());
  unsigned wanted = 0, mins = 0;
  for (const Constraint& c : constraints) {
    sizes.push_back(c.n);
    wanted += c.n;
    if (c.kind == Constraint::Kind::Min) ++mins;
  }
  if (wanted <= total) {
    if (mins == 0) return sizes;
    const unsigned extra = total - wanted;
    unsigned share = extra / mins, remainder = extra % mins;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
      if (constraints[i].kind != Constraint::Kind::Min) continue;
      // With extra 5 and two minimums, share is 2 and remainder 1, so the first minimum gets 3 and
      // the second gets 2.
      sizes[i] += share + (remainder > 0 ? 1 : 0);
      if (remainder > 0) --remainder;
    }
    return sizes;
  }
  unsigned excess = wanted - total;
  for (auto kind : {Constraint::Kind::Min, Constraint::Kind::Length}) {
    // Walks from the last part backwards and stops once the excess is used up, so earlier parts
    // keep their n.
    for (std::size_t i = sizes.size(); i-- > 0 && excess > 0;) {
      if (constraints[i].kind != kind) continue;
      const unsigned cut = std::min(sizes[i], excess);
      sizes[i] -= cut;
      excess -= cut;
    }
  }
  return sizes;
}

}  // namespace

std::vector<Rect> split(Rect area, Direction direction, std::span<const Constraint> constraints) {
  const bool vertical = direction == Direction::Vertical;
  const std::vector<unsigned> sizes = sizes_for(vertical ? area.height : area.width, constraints);
  std::vector<Rect> parts;
  parts.reserve(sizes.size());
  // Each part starts where the one before it ended, so the parts never overlap.
  unsigned at = vertical ? area.y : area.x;
  for (unsigned size : sizes) {
    const auto pos = static_cast<std::uint16_t>(at);
    const auto len = static_cast<std::uint16_t>(size);
    parts.push_back(vertical ? Rect{area.x, pos, area.width, len} : Rect{pos, area.y, len, area.height});
    at += size;
  }
  return parts;
}

}  // namespace tui
