// Text in the grid: wide and zero-width characters, control characters, cutting and painting.
#include <gtest/gtest.h>

#include "tests/tui/picture.hpp"
#include "tui/grid.hpp"

namespace tui {
namespace {

using testing::picture;
using Rows = std::vector<std::string>;

TEST(Grid, WideCharacterTakesTwoCells) {
  Grid grid(6, 1);
  // Two wide characters take 2 columns each and x takes 1, so 5 of the 6 columns are used and the
  // last stays blank.
  EXPECT_EQ(grid.put_str(0, 0, "日本x", {}, 6), 5);
  EXPECT_EQ(picture(grid), (Rows{"日本x "}));
  EXPECT_EQ(grid.at(0, 0).width, 2);
  // The cell after a wide character has width 0 and adds nothing to the picture.
  EXPECT_EQ(grid.at(1, 0).width, 0);
  EXPECT_EQ(grid.at(4, 0).width, 1);
}

TEST(Grid, WideCharacterThatDoesNotFitIsLeftOut) {
  Grid grid(4, 1);
  // With a limit of 3 columns, the wide character would end past it, so neither it nor the "c"
  // after it is drawn; their cells stay blank.
  EXPECT_EQ(grid.put_str(0, 0, "ab日c", {}, 3), 2);
  EXPECT_EQ(picture(grid), (Rows{"ab  "}));
}

TEST(Grid, WritingOverHalfAWideCharacterBlanksTheOtherHalf) {
  Grid grid(4, 1);
  grid.put_str(0, 0, "日本", {}, 4);
  grid.put_str(1, 0, "x", {}, 4);  // second half of 日
  EXPECT_EQ(picture(grid), (Rows{" x本"}));
  // Writing over either half of a wide character blanks the other half, which leaves every cell at
  // width 1.
  grid.put_str(2, 0, "y", {}, 4);  // first half of 本
  EXPECT_EQ(picture(grid), (Rows{" xy "}));
  for (std::uint16_t x = 0; x < 4; ++x) EXPECT_EQ(grid.at(x, 0).width, 1);
}

TEST(Grid, ClearingHalfAWideCharacterBlanksIt) {
  Grid grid(4, 1);
  grid.put_str(0, 0, "a日b", {}, 4);
  // Clearing columns 0 and 1 cuts 日 in half, so its second cell at column 2 is blanked too and set
  // back to width 1.
  grid.clear(Rect{0, 0, 2, 1});
  EXPECT_EQ(picture(grid), (Rows{"   b"}));
  EXPECT_EQ(grid.at(2, 0).width, 1);
}

TEST(Grid, ZeroWidthJoinsTheCellBefore) {
  Grid grid(4, 1);
  // e + combining acute, then a wide character followed by a variation selector.
  EXPECT_EQ(grid.put_str(0, 0, "e\xCC\x81日\xEF\xB8\x8F", {}, 4), 3);
  EXPECT_EQ(grid.at(0, 0).symbol.view(), "e\xCC\x81");
  EXPECT_EQ(grid.at(1, 0).symbol.view(), "日\xEF\xB8\x8F");
  // At the start of the text there is nothing to join: it is dropped.
  grid.put_str(3, 0, "\xCC\x81", {}, 4);
  EXPECT_EQ(grid.at(3, 0).symbol.view(), " ");
}

TEST(Grid, ControlCharactersShowAsPictures) {
  Grid grid(5, 1);
  grid.put_str(0, 0, "a\r\x1b\x7F\xC2\x85", {}, 5);
  // Each control character becomes a single picture character. The last, a two-byte character,
  // shows as the replacement character instead.
  EXPECT_EQ(picture(grid), (Rows{"a␍␛␡\xEF\xBF\xBD"}));
}

TEST(Grid, InvalidUtf8ShowsReplacement) {
  Grid grid(3, 1);
  grid.put_str(0, 0, "\xFFz", {}, 3);
  EXPECT_EQ(picture(grid), (Rows{"\xEF\xBF\xBDz "}));
}

TEST(Grid, TextOutsideTheGridIsIgnored) {
  Grid grid(2, 2);
  // A row outside the grid gives 0. A start past the right edge draws nothing but gives 3. From
  // (1, 1), only "a" fits, in the last column.
  EXPECT_EQ(grid.put_str(0, 5, "abc", {}, 2), 0);
  EXPECT_EQ(grid.put_str(3, 0, "abc", {}, 10), 3);
  EXPECT_EQ(grid.put_str(1, 1, "abc", {}, 10), 2);
  EXPECT_EQ(picture(grid), (Rows{"  ", " a"}));
}

TEST(Grid, TextStylePatchesTheCell) {
  Grid grid(3, 1);
  const Color bg = Color::rgb(1, 2, 3), fg = Color::rgb(9, 9, 9);
  // The text style patches the painted cell: foreground and italic are added, while the painted
  // background and bold stay. The third cell was never written, so it keeps the default
  // foreground.
  grid.paint(grid.area(), Style::with_bg(bg).bold());
  grid.put_str(0, 0, "ab", Style::with_fg(fg).italic(), 3);
  const Cell& c = grid.at(1, 0);
  EXPECT_EQ(c.fg, fg);
  EXPECT_EQ(c.bg, bg);
  EXPECT_EQ(c.modifiers, Modifier::bold | Modifier::italic);
  EXPECT_EQ(grid.at(2, 0).fg, Color::reset());
}

}  // namespace
}  // namespace tui
