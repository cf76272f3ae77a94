// The explorer panel: the header, the rows with their marks, colours and indentation, folding and
// opening by click, the highlighted row of the active tab, and the reload.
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

// Every row lookup in these tests searches only the text drawn in this window, so text elsewhere
// on screen never counts as a row.
constexpr const char* PANEL = gui::EXPLORER_ID;

// The members are built in declaration order, so the headless ImGui context exists before the
// workspace directory and the app, and is destroyed after them.
struct Explorer : ::testing::Test {
  test_gui::Headless headless;
  test_support::TempDir dir;
  PravellApp app;

  // Returns the full path that dir.write gives back, which tests later compare with tab paths and
  // status text; the content defaults to "x" because most tests only need the file to exist.
  fs::path file(const fs::path& relative, const std::string& content = "x") { return dir.write(relative, content); }
  // The tree is a snapshot taken at this call: a file written afterwards stays hidden until the
  // panel's reload, as ReloadListsAnewAndUnfoldsEverything shows.
  void load() { app.tree = files::FileTree::load(dir.path); }
  // Two frames, because a new window only shows from its second frame; the first frame alone would
  // draw no rows.
  void frames() {
    headless.frame(app);
    headless.frame(app);
  }
  bool row(const std::string& text) { return find_text_in(PANEL, text).has_value(); }
  // Returns false without clicking when the text is missing, so ASSERT_TRUE(click_row(...)) both
  // checks that the row exists and clicks it.
  bool click_row(const std::string& text) {
    const auto t = find_text_in(PANEL, text);
    if (!t) return false;
    test_gui::click(headless, app, t->centre());
    return true;
  }
  // True only when the row is drawn and a fill in the selection colour lies under the centre of
  // its text; a missing row counts as not highlighted.
  bool highlighted(const std::string& text) {
    const auto t = find_text_in(PANEL, text);
    return t && test_gui::filled_at(t->centre(), gui::SELECTION_BG.packed());
  }
};

// No tree is loaded, so the panel shows only its header and the no-folder message.
TEST_F(Explorer, WithoutAWorkspace) {
  frames();
  const auto title = find_text_in(PANEL, "EXPLORER");
  const auto reload = find_text_in(PANEL, "⟳");
  const auto none = find_text_in(PANEL, "Nenhuma pasta aberta");
  ASSERT_TRUE(title && reload && none);
  EXPECT_EQ(title->colour, gui::DIM.packed());
  EXPECT_FLOAT_EQ(title->size, 11.0f);
  EXPECT_LT(title->max.x, reload->min.x);
  EXPECT_NEAR(reload->max.y, title->max.y, 4.0f);  // one row
  EXPECT_LT(reload->max.y, none->min.y);
  EXPECT_EQ(none->colour, gui::FILE_FG.packed());
  // The reload button sits at the right end of the header.
  EXPECT_GT(reload->max.x, gui::EXPLORER_WIDTH - 4.0f - 12.0f);
  // With no workspace the reload has nothing to list: the tree stays empty and the status is left
  // alone.
  test_gui::click(headless, app, reload->centre());
  EXPECT_FALSE(app.tree.has_value());
  EXPECT_EQ(app.status, "");
}

TEST_F(Explorer, HoveringTheReloadButtonShowsItsHint) {
  frames();
  ImGui::GetIO().MousePos = find_text_in(PANEL, "⟳")->centre();
  frames();
  EXPECT_TRUE(test_gui::shown("Recarregar"));
  test_gui::move_mouse_away();
  frames();
  EXPECT_FALSE(test_gui::shown("Recarregar"));
}

// A loaded tree with no entries differs from no tree at all: the message goes away, yet there is
// no row with a file mark.
TEST_F(Explorer, AnEmptyWorkspaceShowsNoRowsAndNoMessage) {
  load();
  frames();
  EXPECT_TRUE(row("EXPLORER"));
  EXPECT_FALSE(row("Nenhuma pasta aberta"));
  EXPECT_FALSE(row("·"));
}

// Expected order: inside each folder the subfolders come before the files, and each child sits
// right under its parent, so src, util, x.h, main.c at top level's src, then README.
TEST_F(Explorer, RowsInTreeOrderWithMarksAndColours) {
  file("src/main.c");
  file("src/util/x.h");
  file("README");
  load();
  frames();
  const char* order[] = {"▾ src", "▾ util", "· x.h", "· main.c", "· README"};
  float y = 0.0f;
  for (const char* text : order) {
    const auto t = find_text_in(PANEL, text);
    ASSERT_TRUE(t) << text;
    // Strictly increasing y checks that the rows appear in this order, each below the last.
    EXPECT_GT(t->min.y, y) << text;
    y = t->min.y;
    const bool folder = std::string_view(text).starts_with("▾");
    EXPECT_EQ(t->colour, (folder ? gui::FOLDER_FG : gui::FILE_FG).packed()) << text;
  }
}

// The expected indent grows by 12 px per level from a 4 px start: depth 10 gives 4 + 12 * 10 =
// 124.
TEST_F(Explorer, RowsStartAtTheirDepthsIndentation) {
  fs::path deep;
  // The += appends without a separator, so the steps are "d0", "d1" and so on, giving the chain
  // d0/d1/.../d10.
  for (int d = 0; d <= 10; ++d) deep /= fs::path("d") += std::to_string(d);
  file(deep / "f");
  load();
  frames();
  ImGuiWindow* list = ImGui::FindWindowByName(PANEL)->DC.ChildWindows[0];
  const float mark_bearing = ImGui::GetFont()->FindGlyph(0x25BE)->X0;  // ▾
  const struct {
    int depth;
    float x;
  } cases[] = {{0, 4.0f}, {1, 16.0f}, {2, 28.0f}, {10, 124.0f}};
  for (const auto& c : cases) {
    const auto t = find_text_in(PANEL, "▾ d" + std::to_string(c.depth));
    ASSERT_TRUE(t) << c.depth;
    // Taking away the mark glyph's left bearing and the list child window's left edge leaves only
    // the row's own indent.
    EXPECT_FLOAT_EQ(t->min.x - mark_bearing - list->Pos.x, c.x) << c.depth;
  }
}

TEST_F(Explorer, ClickingAFolderFoldsAndUnfoldsIt) {
  file("a/b/deep.txt");
  file("a/top.txt");
  load();
  frames();
  ASSERT_TRUE(click_row("▾ b"));
  // The fold is recorded as soon as the click returns, before any further frame is drawn.
  EXPECT_TRUE(app.tree->collapsed.contains(dir.path / "a" / "b"));
  headless.frame(app);
  EXPECT_TRUE(row("▸ b"));
  EXPECT_FALSE(row("· deep.txt"));
  // Folding the outer folder hides all it holds, top.txt included.
  ASSERT_TRUE(click_row("▾ a"));
  headless.frame(app);
  EXPECT_TRUE(row("▸ a"));
  EXPECT_FALSE(row("· top.txt"));
  ASSERT_TRUE(click_row("▸ a"));
  headless.frame(app);
  EXPECT_TRUE(row("· top.txt"));
  EXPECT_TRUE(row("▸ b"));  // the inner folder stays folded
  EXPECT_FALSE(row("· deep.txt"));
  // Clicking folders never opens a tab.
  EXPECT_TRUE(app.tabs.empty());
}

TEST_F(Explorer, ClickingFilesOpensOrActivatesThemAndHighlightsTheirRow) {
  const fs::path one = file("one.txt", "first");
  const fs::path two = file("two.txt", "second");
  load();
  frames();
  EXPECT_FALSE(highlighted("· one.txt"));
  ASSERT_TRUE(click_row("· one.txt"));
  ASSERT_EQ(app.tabs.size(), 1u);
  EXPECT_EQ(app.tabs[0].path, one);
  EXPECT_EQ(app.status, text::display(one));
  headless.frame(app);
  // The highlight follows the active tab, so it appears in the frame after the click that opened
  // the tab.
  EXPECT_TRUE(highlighted("· one.txt"));
  ASSERT_TRUE(click_row("· two.txt"));
  EXPECT_EQ(app.tabs.size(), 2u);
  EXPECT_EQ(app.active, 1u);
  headless.frame(app);
  EXPECT_TRUE(highlighted("· two.txt"));
  EXPECT_FALSE(highlighted("· one.txt"));
  // Setting the status shows that activating an already open tab writes its path to the status
  // again.
  app.status = "x";
  ASSERT_TRUE(click_row("· one.txt"));
  EXPECT_EQ(app.tabs.size(), 2u);
  EXPECT_EQ(app.active, 0u);
  EXPECT_EQ(app.status, text::display(one));
  // Once no tab is left, no row stays highlighted.
  app.close_tab(0);
  app.close_tab(0);
  frames();
  EXPECT_FALSE(highlighted("· one.txt"));
  EXPECT_FALSE(highlighted("· two.txt"));
}

TEST_F(Explorer, AFileThatCannotOpenGivesTheErrorAndNoHighlight) {
  // The content is not valid UTF-8, so opening fails with the decoder's message shown in the
  // status.
  const fs::path bad = file("bad.txt", "ok \xff");
  load();
  frames();
  ASSERT_TRUE(click_row("· bad.txt"));
  EXPECT_TRUE(app.tabs.empty());
  EXPECT_EQ(app.status, "Erro ao abrir " + text::display(bad) + ": stream did not contain valid UTF-8");
  headless.frame(app);
  EXPECT_FALSE(highlighted("· bad.txt"));
}

TEST_F(Explorer, FoldingTheActiveDocumentsFolderKeepsTheTab) {
  file("src/a.txt");
  load();
  // The tab is opened directly, not by a click, so the highlight comes only from the active tab.
  app.open_path(dir.path / "src" / "a.txt");
  frames();
  EXPECT_TRUE(highlighted("· a.txt"));
  ASSERT_TRUE(click_row("▾ src"));
  headless.frame(app);
  EXPECT_FALSE(row("· a.txt"));
  ASSERT_EQ(app.tabs.size(), 1u);
  // Folding only hides rows; the tab of a hidden file stays open and active.
  EXPECT_EQ(app.active, 0u);
}

TEST_F(Explorer, ReloadListsAnewAndUnfoldsEverything) {
  file("src/a.txt");
  file("lib/b.txt");
  load();
  app.open_path(dir.path / "src" / "a.txt");
  app.status = "kept";
  app.tree->collapsed.insert(dir.path / "src");
  app.tree->collapsed.insert(dir.path / "lib");
  // Written after load and with lib folded, so new.txt can only appear through the reload.
  file("lib/new.txt");
  frames();
  EXPECT_FALSE(row("· new.txt"));
  // The rows of the reload's own frame already show the new listing.
  ImGuiIO& io = ImGui::GetIO();
  io.MousePos = find_text_in(PANEL, "⟳")->centre();
  // Press in one frame and release in the next, so the button's click completes in the second
  // frame.
  io.MouseDown[0] = true;
  headless.frame(app);
  io.MouseDown[0] = false;
  headless.frame(app);
  test_gui::move_mouse_away();
  EXPECT_TRUE(row("· new.txt"));
  EXPECT_TRUE(row("▾ src"));
  EXPECT_TRUE(row("· a.txt"));
  // The reload throws away all folds but keeps the open tabs and the status.
  EXPECT_TRUE(app.tree->collapsed.empty());
  EXPECT_EQ(app.tabs.size(), 1u);
  EXPECT_EQ(app.status, "kept");
}

// Rows of a tree loaded from "." hold "./name"; the highlight needs paths equal component by
// component, where a leading "." counts and a doubled separator does not.
TEST_F(Explorer, HighlightComparesPathsByComponents) {
  file("a.txt");
  const fs::path before = fs::current_path();
  // The tree is loaded from "." relative to the temporary directory; the old working directory is
  // restored at the end, and since only EXPECT is used inside the loop, that line is always
  // reached.
  fs::current_path(dir.path);
  app.tree = files::FileTree::load(".");
  const struct {
    const char* tab;
    bool lit;
  } cases[] = {{"a.txt", false}, {"./a.txt", true}, {".//a.txt", true}};
  for (const auto& c : cases) {
    app.tabs.clear();
    app.open_path(c.tab);
    frames();
    EXPECT_EQ(highlighted("· a.txt"), c.lit) << c.tab;
  }
  fs::current_path(before);
}

TEST_F(Explorer, ANameThatIsNotUtf8ShowsTheReplacementAndOpensTheRealFile) {
  const fs::path odd = file("odd\xff.txt", "content");
  load();
  frames();
  // The row's label has the replacement character where the invalid byte was, yet clicking it
  // opens the file under its real name.
  ASSERT_TRUE(click_row("· odd\xEF\xBF\xBD.txt"));
  ASSERT_EQ(app.tabs.size(), 1u);
  EXPECT_EQ(app.tabs[0].path, odd);
  EXPECT_EQ(app.tabs[0].text, "content");
}

}  // namespace
