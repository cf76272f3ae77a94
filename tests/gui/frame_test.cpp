// Whole frames of the application: shortcuts taken and acted on once, the window-close guard,
// and the panels' places and the explorer's width.
#include <gtest/gtest.h>
#include <imgui_internal.h>

#include <fstream>

#include "gui/main/panels.hpp"
#include "gui/main/pravell_app.hpp"
#include "tests/gui/harness.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;
using gui::PravellApp;
using test_gui::keys;
using test_gui::press;

using test_support::read_bytes;

// The headless context is declared first, so it exists before the app is built.
struct Frame : ::testing::Test {
  test_gui::Headless headless;
  test_support::TempDir dir;
  PravellApp app;

  fs::path file(const std::string& name, const std::string& content) { return dir.write(name, content); }
};

TEST_F(Frame, SeveralSavesInOneFrameActOnce) {
  const fs::path f = file("a.txt", "v1");
  app.open_path(f);
  app.tabs[0].text = "v2";
  // A plain Ctrl+S, a repeat and a Ctrl+Shift+S in one frame all match the save, which runs once,
  // and all three presses are taken from the input.
  auto ctx = headless.frame(app, keys({press(SDLK_s), press(SDLK_s, KMOD_LCTRL, true), press(SDLK_s, KMOD_LCTRL | KMOD_LSHIFT)}));
  EXPECT_EQ(read_bytes(f), "v2");
  EXPECT_EQ(app.status, "Salvo: a.txt");
  EXPECT_TRUE(ctx.input.presses.empty());
  // A save acts once per frame: a status set after it stays until the next frame's save.
  app.status = "x";
  headless.frame(app);
  EXPECT_EQ(app.status, "x");
  headless.frame(app, keys({press(SDLK_s, KMOD_LCTRL, true)}));  // a held key's repeat saves again
  EXPECT_EQ(app.status, "Salvo: a.txt");
}

TEST_F(Frame, KeysWithoutCtrlStayForTheWidgets) {
  const fs::path f = file("a.txt", "v1");
  app.open_path(f);
  app.tabs[0].text = "v2";
  // The plain S and Shift+B are not shortcuts; Ctrl+Z and Ctrl+Y, which come from press's default
  // mods, are not taken either, so all four presses stay in the input.
  auto ctx = headless.frame(app, keys({press(SDLK_s, KMOD_NONE), press(SDLK_z), press(SDLK_y), press(SDLK_b, KMOD_LSHIFT)}));
  EXPECT_EQ(read_bytes(f), "v1");
  EXPECT_TRUE(app.show_explorer);
  EXPECT_EQ(ctx.input.presses.size(), 4u);
}

TEST_F(Frame, SaveThenCloseInOneFrame) {
  const fs::path f = file("a.txt", "v1");
  app.open_path(f);
  app.tabs[0].text = "v2";
  // The save runs before the close even though W was queued first, so the tab is unmodified when
  // it closes and no confirmation is left pending.
  headless.frame(app, keys({press(SDLK_w), press(SDLK_s)}));  // taken in the order S, B, P, W, Q
  EXPECT_EQ(read_bytes(f), "v2");
  EXPECT_TRUE(app.tabs.empty());
  EXPECT_FALSE(app.pending_close.has_value());
  EXPECT_EQ(app.status, "Fechado: a.txt");
}

TEST_F(Frame, CloseTabShortcut) {
  headless.frame(app, keys({press(SDLK_w, KMOD_LCTRL | KMOD_LALT)}));  // no tab: nothing
  EXPECT_EQ(app.status, "");
  app.open_path(file("a.txt", "a"));
  app.open_path(file("b.txt", "b"));
  app.tabs[1].text = "changed";
  // The second tab opened is the active one; since it is modified, the close only records index 1
  // as pending and keeps both tabs.
  headless.frame(app, keys({press(SDLK_w)}));
  EXPECT_EQ(app.pending_close, 1u);
  EXPECT_EQ(app.tabs.size(), 2u);
  app.active = 0;
  // The unmodified tab 0 closes at once.
  headless.frame(app, keys({press(SDLK_w)}));
  EXPECT_EQ(app.tabs.size(), 1u);
  EXPECT_EQ(app.status, "Fechado: a.txt");
}

TEST_F(Frame, ExplorerToggleAndQuickOpenReset) {
  // Two presses of B in one frame toggle the explorer once, so it ends hidden instead of shown
  // again.
  headless.frame(app, keys({press(SDLK_b), press(SDLK_b)}));
  EXPECT_FALSE(app.show_explorer);
  headless.frame(app, keys({press(SDLK_b)}));
  EXPECT_TRUE(app.show_explorer);

  headless.frame(app, keys({press(SDLK_p)}));
  ASSERT_TRUE(app.quick_open_state.has_value());
  app.quick_open_state = gui::QuickOpenState{"abc", 3, false};
  // Ctrl+Shift+P also matches the quick-open chord, and it clears the query and the selection of
  // an already open quick-open state.
  headless.frame(app, keys({press(SDLK_p, KMOD_LCTRL | KMOD_LSHIFT)}));
  ASSERT_TRUE(app.quick_open_state.has_value());
  EXPECT_EQ(app.quick_open_state->query, "");
  EXPECT_EQ(app.quick_open_state->selected, 0u);
  // The window's step of the same frame asked for the focus once and cleared the request.
  EXPECT_FALSE(app.quick_open_state->request_focus);
}

// The quitting states: what Ctrl+Q or a close request does with or without a modified tab.
TEST_F(Frame, QuitStateTable) {
  enum Event { CTRL_Q, CLOSE_REQUEST };
  const struct {
    bool confirm_quit, allow_close, modified;
    // The first three fields are the state before the frame and the event; the last four are what
    // the frame should report and the state it should leave.
    Event event;
    bool close_command, cancel, new_confirm, new_allow;
  } cases[] = {
      // running
      {false, false, false, CTRL_Q, true, false, false, true},
      {false, false, false, CLOSE_REQUEST, false, false, false, true},
      {false, false, true, CTRL_Q, false, false, true, false},
      {false, false, true, CLOSE_REQUEST, false, true, true, false},
      // asking
      {true, false, true, CLOSE_REQUEST, false, true, true, false},
      {true, false, true, CTRL_Q, false, false, true, false},
      {true, false, false, CLOSE_REQUEST, false, false, true, true},
      {true, false, false, CTRL_Q, true, false, true, true},
      // closing
      {false, true, true, CLOSE_REQUEST, false, false, false, true},
      {false, true, true, CTRL_Q, true, false, false, true},
  };
  for (const auto& c : cases) {
    PravellApp a;
    // The tab counts as modified when its text differs from "same".
    a.tabs.push_back(gui::Tab{"f", c.modified ? "edited" : "same", "same", "", "", nullptr, {}});
    a.confirm_quit = c.confirm_quit;
    a.allow_close = c.allow_close;
    gui::shell::FrameInput input;
    if (c.event == CTRL_Q) input.presses.push_back(press(SDLK_q));
    input.close_requested = c.event == CLOSE_REQUEST;
    // Each row gets a new app, so no state carries over from one row to the next.
    auto ctx = headless.frame(a, std::move(input));
    // The row's index, taken from its distance to the start of the array, labels failures.
    const std::string row = std::to_string(&c - cases);
    EXPECT_EQ(ctx.close_command, c.close_command) << row;
    EXPECT_EQ(ctx.cancel_close, c.cancel) << row;
    EXPECT_EQ(a.confirm_quit, c.new_confirm) << row;
    EXPECT_EQ(a.allow_close, c.new_allow) << row;
  }
}

// With no tab open, Ctrl+Q asks for the close at once and allows it.
TEST_F(Frame, CtrlQWithoutTabsClosesAndTheNextFrameGoesAhead) {
  auto first = headless.frame(app, keys({press(SDLK_q)}));
  EXPECT_TRUE(first.close_command);
  gui::shell::FrameInput next;
  next.close_requested = true;  // the shell reports the program's own close in the next frame
  // The close request that the shell sends on the next frame is allowed, not cancelled.
  auto second = headless.frame(app, std::move(next));
  EXPECT_FALSE(second.cancel_close);
}

ImGuiWindow* window(const char* id) { return ImGui::FindWindowByName(id); }

TEST_F(Frame, PanelsTileTheWindow) {
  // Three frames so that every panel window has shown and settled into its place.
  for (int i = 0; i < 3; ++i) headless.frame(app);
  ImGuiWindow* top = window(gui::TAB_BAR_ID);
  ImGuiWindow* bottom = window(gui::STATUS_BAR_ID);
  ImGuiWindow* left = window(gui::EXPLORER_ID);
  ImGuiWindow* centre = window(gui::EDITOR_ID);
  ASSERT_TRUE(top && bottom && left && centre);
  // 1100 by 720 is the Headless default display size; the panels have to cover it edge to edge,
  // without gaps or overlap.
  EXPECT_EQ(top->Pos.y, 0.0f);
  EXPECT_EQ(top->Size.x, 1100.0f);
  EXPECT_EQ(bottom->Pos.y + bottom->Size.y, 720.0f);
  EXPECT_EQ(left->Pos.y, top->Size.y);
  EXPECT_EQ(left->Size.x, gui::EXPLORER_WIDTH);
  EXPECT_EQ(left->Pos.y + left->Size.y, bottom->Pos.y);
  EXPECT_EQ(centre->Pos.x, gui::EXPLORER_WIDTH);
  EXPECT_EQ(centre->Pos.x + centre->Size.x, 1100.0f);
  EXPECT_EQ(centre->Pos.y, top->Size.y);
  EXPECT_EQ(centre->Pos.y + centre->Size.y, bottom->Pos.y);

  // The first shape of each panel is its background.
  const struct {
    ImGuiWindow* window;
    gui::Rgb fill;
  } fills[] = {{top, gui::BAR_BG}, {bottom, gui::BAR_BG}, {left, gui::BAR_BG}, {centre, gui::Rgb{0x2B, 0x30, 0x3B}}};
  for (const auto& f : fills) {
    ASSERT_FALSE(f.window->DrawList->VtxBuffer.empty()) << f.window->Name;
    // A wrong first vertex colour means something was drawn before the background.
    EXPECT_EQ(f.window->DrawList->VtxBuffer[0].col, f.fill.packed()) << f.window->Name;
  }

  // With the explorer hidden, the editor takes the whole width.
  app.show_explorer = false;
  headless.frame(app);
  EXPECT_EQ(centre->Pos.x, 0.0f);
  EXPECT_EQ(centre->Size.x, 1100.0f);
}

// Drags the explorer's edge from x = `from` to x = `to`, one frame per step.
void drag(test_gui::Headless& headless, PravellApp& app, float from, float to) {
  // Hover first, then press, then move and release, each in its own frame, so the edge is grabbed
  // before it moves.
  ImGuiIO& io = ImGui::GetIO();
  io.MousePos = ImVec2(from, 300.0f);
  headless.frame(app);
  io.MouseDown[0] = true;
  headless.frame(app);
  io.MousePos = ImVec2(to, 300.0f);
  headless.frame(app);
  io.MouseDown[0] = false;
  headless.frame(app);
}

TEST_F(Frame, ExplorerWidthDragsBetweenLimitsAndSurvivesHiding) {
  for (int i = 0; i < 2; ++i) headless.frame(app);
  const struct {
    float to, width;
  } cases[] = {{300.0f, 302.0f}, {1000.0f, gui::EXPLORER_MAX_WIDTH}, {20.0f, gui::EXPLORER_MIN_WIDTH}, {200.0f, 202.0f}};
  for (const auto& c : cases) {
    // The drag starts 2 px inside the current edge, so the new width is the target plus 2: 300
    // gives 302, and 1000 and 20 are held to the maximum and minimum.
    drag(headless, app, gui::explorer_width() - 2.0f, c.to);
    EXPECT_FLOAT_EQ(gui::explorer_width(), c.width) << c.to;
    EXPECT_FLOAT_EQ(window(gui::EXPLORER_ID)->Size.x, c.width);
  }
  // Hiding the explorer and showing it again keeps the last dragged width of 202.
  headless.frame(app, keys({press(SDLK_b)}));
  headless.frame(app, keys({press(SDLK_b)}));
  headless.frame(app);
  EXPECT_FLOAT_EQ(window(gui::EXPLORER_ID)->Size.x, 202.0f);
}

}  // namespace
