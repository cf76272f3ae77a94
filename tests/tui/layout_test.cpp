// Splitting by exact lengths and minimums, including sizes where they cannot all be met.
#include <gtest/gtest.h>

#include "tui/layout.hpp"

namespace tui {
namespace {

using C = Constraint;

// Takes each part's height for a vertical split and its width for a horizontal one, which is the
// length the constraints decide.
std::vector<std::uint16_t> lengths(const std::vector<Rect>& parts, Direction d) {
  std::vector<std::uint16_t> out;
  for (const Rect& r : parts) out.push_back(d == Direction::Vertical ? r.height : r.width);
  return out;
}

TEST(Split, Sizes) {
  struct Case {
    const char* name;
    std::uint16_t total;
    std::vector<Constraint> constraints;
    std::vector<std::uint16_t> sizes;
  };
  // When space is short, a min part gives way before lengths do. With 2 rows the middle part gets
  // 0, and with 1 row the last length is cut next. Lengths are kept exactly and any surplus goes
  // unused. Min parts share what is left, the first taking the odd cell, so 11 splits as 6 and 5.
  const Case cases[] = {
      {"rows of a 24-row frame", 24, {C::length(1), C::min(1), C::length(1)}, {1, 22, 1}},
      {"3 rows", 3, {C::length(1), C::min(1), C::length(1)}, {1, 1, 1}},
      {"2 rows: the minimum gives way", 2, {C::length(1), C::min(1), C::length(1)}, {1, 0, 1}},
      {"1 row: then the last length", 1, {C::length(1), C::min(1), C::length(1)}, {1, 0, 0}},
      {"0 rows", 0, {C::length(1), C::min(1), C::length(1)}, {0, 0, 0}},
      {"explorer at 80 columns", 80, {C::length(28), C::min(10)}, {28, 52}},
      {"explorer at 40 columns", 40, {C::length(20), C::min(10)}, {20, 20}},
      {"explorer at 18 columns", 18, {C::length(9), C::min(10)}, {9, 9}},
      {"explorer hidden", 80, {C::length(0), C::min(10)}, {0, 80}},
      {"two minimums share, the first takes the odd cell", 11, {C::min(1), C::min(1)}, {6, 5}},
      {"lengths only leave the rest unused", 10, {C::length(3), C::length(4)}, {3, 4}},
      {"lengths too long: the last is cut", 5, {C::length(3), C::length(4)}, {3, 2}},
      {"no constraints", 5, {}, {}},
  };
  for (const Case& c : cases) {
    // The height of 7 plays no part in a horizontal split; only widths are compared.
    const auto parts = split(Rect{0, 0, c.total, 7}, Direction::Horizontal, c.constraints);
    EXPECT_EQ(lengths(parts, Direction::Horizontal), c.sizes) << c.name;
  }
}

TEST(Split, PartsLieSideBySideInsideTheArea) {
  const Rect area{5, 2, 30, 20};
  const std::vector<Constraint> cs = {C::length(1), C::min(1), C::length(1)};
  // The rows keep the area's x and width and stack down from y = 2. Since 1 + 18 + 1 = 20, the
  // last row starts at 21.
  const auto rows = split(area, Direction::Vertical, cs);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (Rect{5, 2, 30, 1}));
  EXPECT_EQ(rows[1], (Rect{5, 3, 30, 18}));
  EXPECT_EQ(rows[2], (Rect{5, 21, 30, 1}));
  // The second column starts at 5 + 12 = 17 and takes the remaining 18 of the 30 columns.
  const auto cols = split(rows[1], Direction::Horizontal, std::vector{C::length(12), C::min(10)});
  EXPECT_EQ(cols[0], (Rect{5, 3, 12, 18}));
  EXPECT_EQ(cols[1], (Rect{17, 3, 18, 18}));
}

}  // namespace
}  // namespace tui
