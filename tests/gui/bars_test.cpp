// The tab bar and the status bar: which texts they show, in which colours and order, and what
// clicks on a tab's label or its close button do.
#include <gtest/gtest.h>
#include <imgui_internal.h>

#include <fstream>

#include "gui/main/panels.hpp"
#include "gui/main/pravell_app.hpp"
#include "tests/gui/harness.hpp"
#include "tests/gui/screen.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;
using gui::PravellApp;
using test_gui::find_text_in;
using test_gui::find_texts_in;

constexpr const char* TABS = gui::TAB_BAR_ID;
constexpr const char* STATUS = gui::STATUS_BAR_ID;

struct Bars : ::testing::Test {
  test_gui::Headless headless;
  test_support::TempDir dir;
  PravellApp app;

  fs::path file(const std::string& name, const std::string& content = "x") { return dir.write(name, content); }
  // Two frames: the bars' heights follow their contents from the frame after a change.
  void frames() {
    headless.frame(app);
    headless.frame(app);
  }
  float height(const char* id) { return ImGui::FindWindowByName(id)->Size.y; }
};

TEST_F(Bars, NoTabShowsAnEmptyStripAndTheDefaultStatus) {
  frames();
  EXPECT_FLOAT_EQ(height(TABS), 20.0f);
  EXPECT_FLOAT_EQ(height(STATUS), 20.0f);
  EXPECT_FALSE(test_gui::shown("✕"));
  const auto left = find_text_in(STATUS, "pravell");
  const auto right = find_text_in(STATUS, "Ln 1, Col 1   Texto sem formatação   UTF-8");
  ASSERT_TRUE(left && right);
  EXPECT_EQ(left->colour, gui::FILE_FG.packed());
  EXPECT_EQ(right->colour, gui::STATUS_RIGHT.packed());
  EXPECT_FLOAT_EQ(left->size, 12.0f);
  EXPECT_FLOAT_EQ(right->size, 12.0f);
  EXPECT_FALSE(find_text_in(STATUS, "—"));
  EXPECT_FALSE(find_text_in(STATUS, "●"));
  // The position stands at the right edge, inside the margin of 8.
  EXPECT_NEAR(right->max.x, 1100.0f - 8.0f, 2.0f);
  EXPECT_LT(left->min.x, 8.0f + 2.0f);
}

TEST_F(Bars, TabLabelsInOrderWithTheModifiedMarker) {
  app.open_path(file("a.txt"));
  app.open_path(file("b.txt"));
  app.open_path(file("c"));
  app.tabs[1].text = "changed";
  app.tabs[2].text = "y";
  app.tabs[2].text = "x";  // edited back to the saved text
  app.active = 1;
  frames();
  const auto a = find_text_in(TABS, "a.txt");
  const auto b = find_text_in(TABS, "● b.txt");
  const auto c = find_text_in(TABS, "c");
  const auto closes = find_texts_in(TABS, "✕");
  ASSERT_TRUE(a && b && c);
  ASSERT_EQ(closes.size(), 3u);
  EXPECT_FALSE(find_text_in(TABS, "● c"));
  EXPECT_FALSE(find_text_in(TABS, "● a.txt"));
  // label, its close button, then the next tab
  EXPECT_LT(a->max.x, closes[0].min.x);
  EXPECT_LT(closes[0].max.x, b->min.x);
  EXPECT_LT(b->max.x, closes[1].min.x);
  EXPECT_LT(closes[1].max.x, c->min.x);
  EXPECT_FLOAT_EQ(closes[0].size, 11.0f);
  EXPECT_EQ(a->colour, gui::FILE_FG.packed());
  // The active tab is drawn selected: the highlight sits behind its label only.
  EXPECT_TRUE(test_gui::filled_at(b->centre(), gui::SELECTION_BG.packed()));
  EXPECT_FALSE(test_gui::filled_at(a->centre(), gui::SELECTION_BG.packed()));
  EXPECT_GT(height(TABS), 20.0f);
  EXPECT_FALSE(ImGui::FindWindowByName(TABS)->DC.ChildWindows[0]->ScrollbarX);
}

TEST_F(Bars, StatusOfTheActiveTab) {
  const fs::path f = file("main.zzz");
  app.open_path(f);
  app.tabs[0].text = "edited";
  app.caret_line = 12;
  app.caret_col = 5;
  frames();
  // The editor area stores the position of a shown document in every frame; the status bar shows
  // what it stored in the frame before.
  const std::string where = "Ln " + std::to_string(app.caret_line) + ", Col " + std::to_string(app.caret_col);
  const auto path = find_text_in(STATUS, text::display(f));
  const auto dash = find_text_in(STATUS, "—");
  const auto position = find_text_in(STATUS, where + "   Plain Text   UTF-8");
  const auto dot = find_text_in(STATUS, "●");
  ASSERT_TRUE(path && dash && position && dot);
  const auto both = find_texts_in(STATUS, text::display(f));  // the path, then the message (the path)
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both[0].colour, gui::FILE_FG.packed());
  EXPECT_EQ(both[1].colour, gui::DIM.packed());
  EXPECT_EQ(dash->colour, gui::DIM.packed());
  EXPECT_LT(both[0].max.x, dash->min.x);
  EXPECT_LT(dash->max.x, both[1].min.x);
  EXPECT_EQ(dot->colour, IM_COL32(230, 180, 90, 255));
  EXPECT_FLOAT_EQ(dot->size, 14.0f);
  EXPECT_LT(dot->max.x, position->min.x);
  EXPECT_GT(dot->max.x, position->min.x - 12.0f);  // directly to its left

  app.tabs[0].text = app.tabs[0].saved_text;
  frames();
  EXPECT_FALSE(find_text_in(STATUS, "●"));
}

TEST_F(Bars, AfterTheLastTabClosesThePositionStays) {
  app.open_path(file("a.txt"));
  app.caret_line = 12;
  app.caret_col = 5;
  app.close_tab(0);
  frames();
  EXPECT_TRUE(find_text_in(STATUS, "Ln 12, Col 5   Texto sem formatação   UTF-8"));
  const auto left = find_text_in(STATUS, "pravell");
  const auto dash = find_text_in(STATUS, "—");
  const auto message = find_text_in(STATUS, "Fechado: a.txt");
  ASSERT_TRUE(left && dash && message);
  EXPECT_LT(left->max.x, dash->min.x);
  EXPECT_LT(dash->max.x, message->min.x);
}

TEST_F(Bars, ClickingALabelActivatesItsTab) {
  const fs::path a = file("a.txt");
  const fs::path b = file("b.txt");
  app.open_path(a);
  app.open_path(b);
  frames();
  ASSERT_TRUE(test_gui::click_text(headless, app, "a.txt"));
  EXPECT_EQ(app.active, 0u);
  EXPECT_EQ(app.tabs.size(), 2u);
  // The status bar of the click's own frame already shows the newly active tab.
  EXPECT_TRUE(find_text_in(STATUS, text::display(a)));
}

// Close buttons: a clean tab closes without being activated; `active` keeps its index.
TEST_F(Bars, ClickingCloseButtons) {
  const struct {
    std::size_t active, close;
    std::vector<std::string> left;
    std::size_t new_active;
  } cases[] = {
      {3, 0, {"b", "c", "d"}, 2},  // a tab left of the active one: the next tab moves into the index
      {2, 0, {"b", "c", "d"}, 2},
      {0, 2, {"a", "b", "d"}, 0},  // an inactive tab right of the active one
      {3, 3, {"a", "b", "c"}, 2},  // the active last tab
  };
  for (const auto& c : cases) {
    app = PravellApp();
    for (const char* n : {"a", "b", "c", "d"}) app.open_path(file(n));
    app.active = c.active;
    frames();
    const auto closes = find_texts_in(TABS, "✕");
    ASSERT_EQ(closes.size(), 4u);
    test_gui::click(headless, app, closes[c.close].centre());
    std::vector<std::string> names;
    for (const auto& t : app.tabs) names.push_back(t.name());
    EXPECT_EQ(names, c.left) << c.close;
    EXPECT_EQ(app.active, c.new_active) << c.close;
    EXPECT_EQ(app.status, "Fechado: " + std::string(1, static_cast<char>('a' + c.close)));
  }
}

TEST_F(Bars, ClosingAModifiedTabOnlyAsks) {
  app.open_path(file("a.txt"));
  app.open_path(file("b.txt"));
  app.tabs[0].text = "changed";
  frames();
  test_gui::click(headless, app, find_texts_in(TABS, "✕")[0].centre());
  EXPECT_EQ(app.tabs.size(), 2u);
  EXPECT_EQ(app.pending_close, 0u);
  EXPECT_EQ(app.active, 1u);
}

// More tabs than fit: a scroll bar and a sideways scroll, while the panel keeps its height.
TEST_F(Bars, ManyTabsScrollSidewaysAndTheBarStaysOneRowHigh) {
  app.open_path(file("a.txt"));
  frames();
  const float one_row = height(TABS);
  for (int i = 0; i < 40; ++i) app.open_path(file("a_rather_long_file_name_" + std::to_string(i) + ".txt"));
  frames();
  ImGuiWindow* row = ImGui::FindWindowByName(TABS)->DC.ChildWindows[0];
  EXPECT_TRUE(row->ScrollbarX);
  EXPECT_FALSE(row->ScrollbarY);
  EXPECT_FLOAT_EQ(height(TABS), one_row);
  EXPECT_FLOAT_EQ(ImGui::FindWindowByName(gui::EDITOR_ID)->Pos.y, one_row);  // nothing below moves down

  // The newest tab, the active one, was brought into view at the right edge.
  const auto last = find_text_in(TABS, "a_rather_long_file_name_39.txt");
  ASSERT_TRUE(last);
  EXPECT_LE(last->max.x, row->Pos.x + row->Size.x);
  EXPECT_GE(last->min.x, row->Pos.x);
  const float scrolled = row->Scroll.x;

  // The plain wheel over the row scrolls it back towards the first tabs; activating the first
  // tab brings it into view.
  ImGuiIO& io = ImGui::GetIO();
  io.MousePos = last->centre();
  io.MouseWheel = 1.0f;
  headless.frame(app);
  io.MouseWheel = 0.0f;
  headless.frame(app);
  EXPECT_LT(row->Scroll.x, scrolled);
  test_gui::move_mouse_away();
  app.active = 0;
  frames();
  EXPECT_FLOAT_EQ(row->Scroll.x, 0.0f);
  EXPECT_TRUE(find_text_in(TABS, "a.txt"));
}

}  // namespace
