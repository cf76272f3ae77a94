// Widgets rendered into small grids and compared with pictures and cell styles.
#include <gtest/gtest.h>

#include "tests/tui/picture.hpp"
#include "tui/block.hpp"
#include "tui/clear.hpp"
#include "tui/list.hpp"
#include "tui/paragraph.hpp"

namespace tui {
namespace {

using testing::picture;
using Rows = std::vector<std::string>;

const Color RED = Color::rgb(255, 0, 0);
const Color BLUE = Color::rgb(0, 0, 255);
const Color GREEN = Color::rgb(0, 255, 0);

TEST(Block, AllSidesWithTitle) {
  Grid grid(16, 4);
  // Arguments, in order, are borders, border style, title, title style and block style. The title
  // starts right after the top-left corner, and horizontal lines fill the rest of the edge.
  Block{Borders::all, {}, " Quick Open ", {}, {}}.render(grid.area(), grid);
  EXPECT_EQ(picture(grid), (Rows{"┌ Quick Open ──┐", "│              │", "│              │",
                                 "└──────────────┘"}));
}

TEST(Block, RightSideOnlyTitleFromTheLeftEdge) {
  Grid grid(8, 3);
  const Style border = Style::with_fg(RED);
  const Style title = Style::with_fg(Color::white());
  // There is no left border, so the title starts at column 0. The block style's blue background
  // lies under both the title and the right border.
  Block{Borders::right, border, " SRC ", title, Style::with_bg(BLUE)}.render(grid.area(), grid);
  EXPECT_EQ(picture(grid), (Rows{" SRC   │", "       │", "       │"}));
  EXPECT_EQ(grid.at(1, 0).fg, Color::white());
  EXPECT_EQ(grid.at(1, 0).bg, BLUE);  // the title has no background of its own
  EXPECT_EQ(grid.at(7, 1).fg, RED);
  EXPECT_EQ(grid.at(7, 1).bg, BLUE);
}

TEST(Block, TitleIsCutBeforeTheRightBorder) {
  Grid grid(8, 2);
  Block{Borders::all, {}, " A long title ", {}, {}}.render(grid.area(), grid);
  // The corners take columns 0 and 7, so only 6 cells of the title fit: " A lon".
  EXPECT_EQ(picture(grid), (Rows{"┌ A lon┐", "└──────┘"}));
}

TEST(Block, InnerArea) {
  const Rect area{2, 3, 10, 6};
  struct Case {
    Borders borders;
    const char* title;
    Rect inner;
  };
  // A title takes the top row even without a top border, and each border side takes one row or
  // column. For example, all borders turn {2,3,10,6} into {3,4,8,4}.
  const Case cases[] = {
      {Borders::none, "", area},
      {Borders::none, "T", Rect{2, 4, 10, 5}},
      {Borders::all, "", Rect{3, 4, 8, 4}},
      {Borders::all, "T", Rect{3, 4, 8, 4}},
      {Borders::right, " X ", Rect{2, 4, 9, 5}},
      {Borders::left | Borders::bottom, "", Rect{3, 3, 9, 5}},
  };
  for (const Case& c : cases) {
    Block b;
    b.borders = c.borders;
    b.title = c.title;
    EXPECT_EQ(b.inner(area), c.inner) << static_cast<int>(c.borders) << " '" << c.title << "'";
  }
  Block all{Borders::all, {}, "", {}, {}};
  // Taking two from a width and height of 1 stops at zero rather than wrapping around.
  EXPECT_EQ(all.inner(Rect{0, 0, 1, 1}).width, 0);
  EXPECT_EQ(all.inner(Rect{0, 0, 1, 1}).height, 0);
}

TEST(Block, WithoutBordersFillsItsAreaWithItsStyle) {
  Grid grid(4, 3);
  grid.put_str(0, 1, "abcd", Style::with_fg(RED), 4);
  Block fill;
  fill.style = Style::with_bg(GREEN);
  // The rect reaches below the 3-row grid. Only columns 1 and 2 of rows 1 and 2 are painted.
  fill.render(Rect{1, 1, 2, 5}, grid);
  EXPECT_EQ(picture(grid), (Rows{"    ", "abcd", "    "}));
  EXPECT_EQ(grid.at(0, 1).bg, Color::reset());
  EXPECT_EQ(grid.at(1, 1).bg, GREEN);
  EXPECT_EQ(grid.at(1, 1).fg, RED);  // painting keeps what the style does not give
  EXPECT_EQ(grid.at(2, 2).bg, GREEN);
  EXPECT_EQ(grid.at(3, 2).bg, Color::reset());
}

TEST(Paragraph, LinesAreCutAndLeftOut) {
  Grid grid(6, 3);
  Paragraph p;
  p.style = Style::colors(RED, BLUE);
  p.lines = {Line("first line"), Line(std::vector<Span>{{"ab", {}}, {"cd", Style::with_fg(GREEN).bold()}}),
             Line("xy"), Line("never shown")};
  // The area is 4 wide and 2 tall from x=1, so lines are cut to 4 cells, and "xy" and the fourth
  // line are left out.
  p.render(Rect{1, 0, 4, 2}, grid);
  EXPECT_EQ(picture(grid), (Rows{" firs ", " abcd ", "      "}));
  EXPECT_EQ(grid.at(1, 1).fg, RED);
  EXPECT_EQ(grid.at(3, 1).fg, GREEN);
  EXPECT_EQ(grid.at(3, 1).bg, BLUE);  // a span without background shows the one under it
  EXPECT_EQ(grid.at(3, 1).modifiers, Modifier::bold);
  EXPECT_EQ(grid.at(4, 0).bg, BLUE);  // the paragraph's style covers its whole area
  EXPECT_EQ(grid.at(0, 0).bg, Color::reset());
  EXPECT_EQ(grid.at(1, 2).bg, Color::reset());
}

TEST(Paragraph, CombiningMarkStartingASpanJoinsTheSpanBefore) {
  Grid grid(4, 1);
  // The red span starts with a combining mark. It attaches to the "e" in the cell before, so "x"
  // lands in the next cell.
  Paragraph p{{Line(std::vector<Span>{{"e", {}}, {"\xCC\x81x", Style::with_fg(RED)}})}, {}};
  p.render(Rect{1, 0, 3, 1}, grid);
  EXPECT_EQ(picture(grid), (Rows{" e\xCC\x81x "}));
  // Nothing joins a cell left of the paragraph.
  Paragraph q{{Line("\xCC\x81y")}, {}};
  // The mark at the start of q has no earlier cell inside q's area, so it is dropped and only "y"
  // replaces "x".
  q.render(Rect{2, 0, 2, 1}, grid);
  EXPECT_EQ(picture(grid), (Rows{" e\xCC\x81y "}));
}

TEST(Paragraph, EmptyAreaDrawsNothing) {
  Grid grid(3, 2);
  Paragraph p{{Line("abc")}, Style::with_bg(RED)};
  p.render(Rect{0, 0, 0, 2}, grid);
  p.render(Rect{0, 0, 3, 0}, grid);
  // This area lies wholly outside the 3x2 grid.
  p.render(Rect{10, 10, 5, 5}, grid);
  EXPECT_EQ(picture(grid), (Rows{"   ", "   "}));
  EXPECT_EQ(grid.at(0, 0).bg, Color::reset());
}

TEST(Clear, ResetsCellsToDefaultBlanks) {
  Grid grid(4, 1);
  grid.put_str(0, 0, "abcd", Style::colors(RED, BLUE).bold(), 4);
  // Cells inside the rect become Cell::blank(), losing text, colours and bold. Cells outside keep
  // theirs.
  Clear{}.render(Rect{1, 0, 2, 1}, grid);
  EXPECT_EQ(picture(grid), (Rows{"a  d"}));
  EXPECT_EQ(grid.at(1, 0), Cell::blank());
  EXPECT_EQ(grid.at(3, 0).bg, BLUE);
}

TEST(List, RendersFromTheOffsetWithHighlightOverTheWholeRow) {
  Grid grid(6, 3);
  List list;
  for (const char* t : {"zero", "one", "two", "three", "four"}) list.items.push_back({t, Style::with_fg(RED)});
  list.style = Style::with_bg(BLUE);
  list.highlight_style = Style::with_bg(GREEN);
  // The selected item is 4 and there are 3 rows, so the offset becomes 2, and items 2 to 4 are
  // shown with item 4 in the last row.
  ListState state{4, 0};
  list.render(grid.area(), grid, state);
  EXPECT_EQ(state, (ListState{4, 2}));
  EXPECT_EQ(picture(grid), (Rows{"two   ", "three ", "four  "}));
  for (std::uint16_t x = 0; x < 6; ++x) EXPECT_EQ(grid.at(x, 2).bg, GREEN);
  EXPECT_EQ(grid.at(5, 2).fg, RED);  // the row keeps its own style under the highlight
  EXPECT_EQ(grid.at(0, 1).bg, BLUE);
}

TEST(List, NoItemsLeavesTheStateAndPaintsTheStyle) {
  Grid grid(3, 2);
  List list;
  list.style = Style::with_bg(BLUE);
  ListState state{7, 9};
  list.render(grid.area(), grid, state);
  EXPECT_EQ(state, (ListState{7, 9}));
  EXPECT_EQ(grid.at(2, 1).bg, BLUE);
  List one{{{"a", {}}}, {}, {}};
  // A zero-height area shows no rows, so the state is left as it was even with an item present.
  one.render(Rect{0, 0, 3, 0}, grid, state);
  EXPECT_EQ(state, (ListState{7, 9}));
}

TEST(List, OffsetCorrection) {
  struct Case {
    ListState before;
    std::size_t items, rows;
    ListState after;
  };
  // For {12,0}: 12 - 10 + 1 = 3. For {40,0}: the selection is clamped to item 24, and the offset
  // becomes 24 - 9 = 15. For {3,40}: the selection at 3 lies above any clamped offset, so the
  // offset becomes 3.
  const Case cases[] = {
      {{12, 0}, 25, 10, {12, 3}},   // below: the selected row becomes the last one shown
      {{4, 0}, 25, 10, {4, 0}},     // already in view
      {{4, 3}, 25, 10, {4, 3}},
      {{2, 3}, 25, 10, {2, 2}},     // above: it becomes the first one shown
      {{0, 20}, 25, 10, {0, 0}},
      {{40, 0}, 25, 10, {24, 15}},  // selection clamped to the last item
      {{3, 40}, 25, 10, {3, 3}},    // offset clamped, then brought to the selection
      {{0, 0}, 1, 1, {0, 0}},
      {{5, 5}, 0, 10, {5, 5}},      // no items: unchanged
      {{5, 9}, 20, 0, {5, 9}},      // no rows: unchanged
  };
  for (const Case& c : cases) {
    ListState s = c.before;
    correct(s, c.items, c.rows);
    EXPECT_EQ(s, c.after) << c.before.selected << "/" << c.before.offset << " in " << c.items << "x" << c.rows;
  }
}

}  // namespace
}  // namespace tui
