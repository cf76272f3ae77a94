// The quick-open window: its keys, the results of the query as it stood when the frame began, the
// selection kept within the results, opening by key or click, and the window's place and contents.
#include <gtest/gtest.h>
#include <imgui_internal.h>

#include <cstdio>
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
using test_gui::keys;
using test_gui::press;

constexpr const char* WINDOW = "quick_open";

struct QuickOpen : ::testing::Test {
  test_gui::Headless headless;
  test_support::TempDir dir;
  PravellApp app;

  fs::path file(const fs::path& relative, const std::string& content = "x") { return dir.write(relative, content); }
  void load() { app.tree = files::FileTree::load(dir.path); }
  // Numbered files f000.txt, f001.txt, … in the workspace.
  void numbered(int count) {
    for (int i = 0; i < count; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "f%03d.txt", i);
      file(name);
    }
    load();
  }
  void open() { headless.frame(app, keys({press(SDLK_p)})); }
  void frame(gui::shell::FrameInput input = {}) { headless.frame(app, std::move(input)); }
  void type(const std::string& text) {
    gui::shell::FrameInput input;
    input.text = text;
    frame(std::move(input));
  }
  std::size_t selected() const { return app.quick_open_state->selected; }
  ImGuiWindow* list() { return ImGui::FindWindowByName(WINDOW)->DC.ChildWindows[0]; }
};

TEST_F(QuickOpen, OpensWithTheFirstFilesTheFirstRowSelectedAndTheFieldFocused) {
  numbered(300);
  open();
  EXPECT_TRUE(find_text_in(WINDOW, "f000.txt"));  // shown in the frame of Ctrl+P
  frame();
  ASSERT_TRUE(app.quick_open_state.has_value());
  EXPECT_EQ(selected(), 0u);
  EXPECT_FALSE(app.quick_open_state->request_focus);
  const auto first = find_text_in(WINDOW, "f000.txt");
  ASSERT_TRUE(first);
  EXPECT_FLOAT_EQ(first->size, 13.0f);
  EXPECT_EQ(first->colour, gui::FILE_FG.packed());
  EXPECT_TRUE(test_gui::filled_at(first->centre(), gui::SELECTION_BG.packed()));
  EXPECT_FALSE(test_gui::filled_at(find_text_in(WINDOW, "f001.txt")->centre(), gui::SELECTION_BG.packed()));
  // 60 rows are laid out: scrolled to the end, the list ends with the 60th file.
  const float row_pitch = 13.0f + ImGui::GetStyle().ItemSpacing.y;
  EXPECT_FLOAT_EQ(list()->ContentSize.y, 60 * row_pitch - ImGui::GetStyle().ItemSpacing.y);
  EXPECT_FLOAT_EQ(list()->Size.y, 290.0f);
  ImGui::GetIO().MousePos = first->centre();
  ImGui::GetIO().MouseWheel = -100.0f;
  frame();
  frame();
  EXPECT_TRUE(find_text_in(WINDOW, "f059.txt"));
  EXPECT_FALSE(find_text_in(WINDOW, "f060.txt"));
  // The field has the keyboard: typed text goes into the query.
  type("f01");
  EXPECT_EQ(app.quick_open_state->query, "f01");
}

TEST_F(QuickOpen, PlaceSizeAndContents) {
  numbered(2);
  open();
  frame();
  ImGuiWindow* w = ImGui::FindWindowByName(WINDOW);
  const ImVec2 pad = ImGui::GetStyle().WindowPadding;
  EXPECT_FLOAT_EQ(w->Size.x, 620.0f + 2 * pad.x);
  EXPECT_FLOAT_EQ(w->Size.y, 360.0f + 2 * pad.y);
  EXPECT_FLOAT_EQ(w->Pos.x, (1100.0f - w->Size.x) / 2.0f);
  EXPECT_FLOAT_EQ(w->Pos.y, 70.0f);
  ASSERT_FALSE(w->DrawList->VtxBuffer.empty());
  EXPECT_EQ(w->DrawList->VtxBuffer[0].col, gui::BAR_BG.packed());
  const auto prompt = find_text_in(WINDOW, "›");
  const auto hint = find_text_in(WINDOW, "Buscar arquivo por nome...");
  const auto row = find_text_in(WINDOW, "f000.txt");
  ASSERT_TRUE(prompt && hint && row);
  EXPECT_EQ(prompt->colour, gui::FOLDER_FG.packed());
  EXPECT_EQ(hint->colour, ImGui::GetColorU32(ImGuiCol_TextDisabled));
  EXPECT_LT(prompt->max.x, hint->min.x);
  EXPECT_LT(hint->max.y, row->min.y);
  // The list shrinks to its two rows.
  EXPECT_FLOAT_EQ(list()->Size.y, 2 * 13.0f + ImGui::GetStyle().ItemSpacing.y);
  type("f");
  frame();
  EXPECT_FALSE(find_text_in(WINDOW, "Buscar arquivo por nome..."));
}

TEST_F(QuickOpen, TypingFiltersFromTheNextFrame) {
  file("Main.rs");
  file("docs/Mirror.txt");
  file("rm.txt");
  file("other.c");
  load();
  open();
  type("mR");
  EXPECT_TRUE(find_text_in(WINDOW, "rm.txt"));  // the list of this frame belongs to the old query
  frame();
  EXPECT_TRUE(find_text_in(WINDOW, "Main.rs"));
  EXPECT_TRUE(find_text_in(WINDOW, "docs/Mirror.txt"));
  EXPECT_FALSE(find_text_in(WINDOW, "rm.txt"));
  EXPECT_FALSE(find_text_in(WINDOW, "other.c"));
}

TEST_F(QuickOpen, SelectionMovesWithinTheResults) {
  numbered(3);
  open();
  const struct {
    std::vector<SDL_Keycode> keys;
    std::uint16_t mods;
    std::size_t from, to;
  } cases[] = {
      {{SDLK_DOWN}, KMOD_NONE, 0, 1},
      {{SDLK_DOWN}, KMOD_NONE, 2, 2},  // not past the last result
      {{SDLK_UP}, KMOD_NONE, 0, 0},    // not above the first
      {{SDLK_UP}, KMOD_NONE, 2, 1},
      {{SDLK_UP, SDLK_DOWN}, KMOD_NONE, 0, 1},  // Up first, held at 0, then Down
      {{SDLK_DOWN, SDLK_DOWN, SDLK_DOWN}, KMOD_NONE, 0, 1},  // several presses act once
      {{SDLK_DOWN}, KMOD_LALT, 0, 1},
      {{SDLK_DOWN}, KMOD_LSHIFT, 0, 1},
      {{SDLK_DOWN}, KMOD_LCTRL, 0, 0},  // not taken: it reaches the focused widget
  };
  for (const auto& c : cases) {
    app.quick_open_state->selected = c.from;
    gui::shell::FrameInput input;
    for (SDL_Keycode k : c.keys) input.presses.push_back(press(k, c.mods));
    auto ctx = headless.frame(app, std::move(input));
    EXPECT_EQ(selected(), c.to) << (&c - cases);
    EXPECT_EQ(ctx.input.presses.empty(), (c.mods & KMOD_CTRL) == 0) << (&c - cases);
  }
}

TEST_F(QuickOpen, TheListFollowsTheSelectionMovedByKey) {
  numbered(100);
  open();
  for (int i = 0; i < 30; ++i) headless.frame(app, keys({press(SDLK_DOWN, KMOD_NONE)}));
  headless.frame(app);
  EXPECT_EQ(selected(), 30u);
  const auto row = find_text_in(WINDOW, "f030.txt");
  ASSERT_TRUE(row);
  EXPECT_LE(row->max.y, list()->Pos.y + list()->Size.y);
  EXPECT_TRUE(test_gui::filled_at(row->centre(), gui::SELECTION_BG.packed()));
  EXPECT_FALSE(find_text_in(WINDOW, "f000.txt"));
  // Beyond the 60 rows the selection goes on through the results, and Enter opens the one it holds.
  for (int i = 0; i < 40; ++i) headless.frame(app, keys({press(SDLK_DOWN, KMOD_NONE)}));
  EXPECT_EQ(selected(), 70u);
  headless.frame(app, keys({press(SDLK_RETURN, KMOD_NONE)}));
  ASSERT_EQ(app.tabs.size(), 1u);
  EXPECT_EQ(app.tabs[0].name(), "f070.txt");
}

TEST_F(QuickOpen, TheSelectionFollowsAShorterList) {
  file("aa1");
  file("aa2");
  file("aa3");
  for (int i = 0; i < 5; ++i) file("b" + std::to_string(i));
  load();
  open();
  app.quick_open_state->selected = 5;
  frame();
  EXPECT_EQ(selected(), 5u);
  type("aa");
  EXPECT_EQ(selected(), 5u);
  frame();
  EXPECT_EQ(selected(), 2u);
  EXPECT_TRUE(test_gui::filled_at(find_text_in(WINDOW, "aa3")->centre(), gui::SELECTION_BG.packed()));
}

TEST_F(QuickOpen, EnterOpensTheSelectedResult) {
  numbered(3);
  const fs::path two = file("f001.txt", "second");
  open();
  headless.frame(app, keys({press(SDLK_DOWN, KMOD_NONE)}));
  headless.frame(app, keys({press(SDLK_RETURN, KMOD_LSHIFT)}));
  EXPECT_FALSE(app.quick_open_state.has_value());
  ASSERT_EQ(app.tabs.size(), 1u);
  EXPECT_EQ(app.tabs[0].path, two);
  EXPECT_EQ(app.status, text::display(two));
  EXPECT_FALSE(find_text_in(WINDOW, "f000.txt"));  // not shown in the frame that closes it

  // Enter on an open document makes its tab active again.
  app.open_path(file("other"));
  open();
  headless.frame(app, keys({press(SDLK_DOWN, KMOD_NONE)}));
  headless.frame(app, keys({press(SDLK_KP_ENTER, KMOD_NONE)}));
  EXPECT_EQ(app.tabs.size(), 2u);
  EXPECT_EQ(app.active, 0u);
  EXPECT_EQ(app.status, text::display(two));
}

TEST_F(QuickOpen, EnterOnAFileTooLargeClosesAndReports) {
  const fs::path big = file("big.txt");
  fs::resize_file(big, gui::MAX_FILE_SIZE + 1);
  load();
  open();
  headless.frame(app, keys({press(SDLK_RETURN, KMOD_NONE)}));
  EXPECT_FALSE(app.quick_open_state.has_value());
  EXPECT_TRUE(app.tabs.empty());
  EXPECT_EQ(app.status, "Erro ao abrir " + text::display(big) + ": arquivo maior que 8 MB");
}

TEST_F(QuickOpen, EnterWithoutResultsOnlyCloses) {
  const struct {
    bool workspace;
    std::string query;
  } cases[] = {{false, ""}, {true, "zzz"}};
  for (const auto& c : cases) {
    app = PravellApp();
    if (c.workspace) numbered(2);
    app.status = "before";
    open();
    app.quick_open_state->query = c.query;
    frame();
    EXPECT_FALSE(find_text_in(WINDOW, "f000.txt"));
    headless.frame(app, keys({press(SDLK_RETURN, KMOD_NONE)}));
    EXPECT_FALSE(app.quick_open_state.has_value()) << c.query;
    EXPECT_TRUE(app.tabs.empty());
    EXPECT_EQ(app.status, "before");
  }
}

TEST_F(QuickOpen, EscapeClosesEvenWithEnterInTheSameFrame) {
  numbered(2);
  open();
  auto ctx = headless.frame(app, keys({press(SDLK_RETURN, KMOD_NONE), press(SDLK_ESCAPE, KMOD_NONE)}));
  EXPECT_FALSE(app.quick_open_state.has_value());
  EXPECT_TRUE(app.tabs.empty());
  EXPECT_TRUE(ctx.input.presses.empty());
  EXPECT_FALSE(find_text_in(WINDOW, "f000.txt"));
}

TEST_F(QuickOpen, CtrlEnterIsNotTaken) {
  numbered(2);
  open();
  auto ctx = headless.frame(app, keys({press(SDLK_RETURN, KMOD_LCTRL)}));
  EXPECT_TRUE(app.quick_open_state.has_value());
  EXPECT_EQ(ctx.input.presses.size(), 1u);
}

TEST_F(QuickOpen, ClickingARowOpensItWhateverTheSelection) {
  numbered(5);
  const fs::path third = dir.path / "f002.txt";
  open();
  frame();
  const auto row = find_text_in(WINDOW, "f002.txt");
  ASSERT_TRUE(row);
  test_gui::click(headless, app, row->centre());
  EXPECT_FALSE(app.quick_open_state.has_value());
  ASSERT_EQ(app.tabs.size(), 1u);
  EXPECT_EQ(app.tabs[0].path, third);
}

TEST_F(QuickOpen, CtrlPResetsAnOpenWindow) {
  numbered(3);
  open();
  type("f00");
  headless.frame(app, keys({press(SDLK_DOWN, KMOD_NONE)}));
  EXPECT_EQ(selected(), 1u);
  open();
  EXPECT_EQ(app.quick_open_state->query, "");
  EXPECT_EQ(selected(), 0u);
  type("2");
  EXPECT_EQ(app.quick_open_state->query, "2");
}

TEST_F(QuickOpen, AClickElsewhereTakesTheFocusAndTheWindowStays) {
  numbered(2);
  open();
  frame();
  test_gui::click(headless, app, ImVec2(900.0f, 600.0f));  // in the editor area
  type("abc");
  ASSERT_TRUE(app.quick_open_state.has_value());
  EXPECT_EQ(app.quick_open_state->query, "");
  // A click on the field gives it the keyboard again.
  test_gui::click_text(headless, app, "Buscar arquivo por nome...");
  type("abc");
  EXPECT_EQ(app.quick_open_state->query, "abc");
  // While the field has the keyboard, one click on a widget laid out before it acts at once.
  test_gui::click(headless, app, find_text_in(gui::EXPLORER_ID, "· f001.txt")->centre());
  ASSERT_EQ(app.tabs.size(), 1u);
  EXPECT_EQ(app.tabs[0].name(), "f001.txt");
  EXPECT_TRUE(app.quick_open_state.has_value());
}

// With the editor's text focused, the keys are the editor's alone: Enter breaks the line and
// opens nothing; back in the field, Enter opens the selected result.
TEST_F(QuickOpen, TheEditorTakesTheKeyboardBackAndItsKeysOnly) {
  numbered(2);
  app.open_path(file("doc.txt", "ab"));
  frame();
  open();
  frame();
  ImGuiWindow* editor = ImGui::FindWindowByName(gui::EDITOR_ID);
  test_gui::click(headless, app, ImVec2(editor->Pos.x + editor->Size.x - 20.0f, editor->Pos.y + 100.0f));  // beside the window
  type("x");
  auto ctx = headless.frame(app, keys({press(SDLK_RETURN, KMOD_NONE), press(SDLK_DOWN, KMOD_NONE)}));
  EXPECT_EQ(app.tabs[0].text, "abx\n");
  ASSERT_TRUE(app.quick_open_state.has_value());
  EXPECT_EQ(app.quick_open_state->query, "");
  EXPECT_EQ(selected(), 0u);
  EXPECT_EQ(app.tabs.size(), 1u);
  EXPECT_EQ(ctx.input.presses.size(), 2u);  // nothing taken from the editor

  test_gui::click_text(headless, app, "Buscar arquivo por nome...");
  headless.frame(app, keys({press(SDLK_RETURN, KMOD_NONE)}));
  EXPECT_FALSE(app.quick_open_state.has_value());
  ASSERT_EQ(app.tabs.size(), 2u);
  EXPECT_EQ(app.tabs[1].name(), "f000.txt");
  EXPECT_EQ(app.tabs[0].text, "abx\n");
}

// The row under the pointer is highlighted more faintly than the selected row, which keeps its
// highlight under the pointer.
TEST_F(QuickOpen, HoverIsFainterThanTheSelection) {
  numbered(3);
  open();
  frame();
  const ImU32 hover = ImGui::GetColorU32(ImGuiCol_HeaderHovered);
  const ImVec4 h = ImGui::ColorConvertU32ToFloat4(hover);
  const ImVec4 window = gui::BAR_BG.vec();
  const ImVec4 selection = gui::SELECTION_BG.vec();
  const float* w = &window.x;
  const float* hv = &h.x;
  const float* sel = &selection.x;
  for (int k = 0; k < 3; ++k) EXPECT_LT(w[k] * (1.0f - h.w) + hv[k] * h.w, sel[k]) << k;  // as drawn over the fill
  const struct {
    const char* row;
    ImU32 fill;
  } cases[] = {{"f001.txt", hover}, {"f000.txt", gui::SELECTION_BG.packed()}};
  for (const auto& c : cases) {
    ImGui::GetIO().MousePos = find_text_in(WINDOW, c.row)->centre();
    frame();
    frame();
    EXPECT_TRUE(test_gui::filled_at(find_text_in(WINDOW, c.row)->centre(), c.fill)) << c.row;
  }
}

TEST_F(QuickOpen, ALongPathWrapsWithinItsRow) {
  const std::string name(150, 'w');
  file(name);
  load();
  open();
  frame();
  const auto t = find_text_in(WINDOW, name);
  ASSERT_TRUE(t);
  EXPECT_GT(t->max.y - t->min.y, 2 * 13.0f);
  EXPECT_LT(t->max.x, ImGui::FindWindowByName(WINDOW)->Pos.x + 620.0f + 2 * ImGui::GetStyle().WindowPadding.x);
}

}  // namespace
