// One frame of the graphical editor: the global shortcuts, the window-close guard, the panels,
// then the quick-open window and the dialogs.
#include <imgui.h>

#include "gui/main/panels.hpp"
#include "gui/main/pravell_app.hpp"
#include "highlight/highlighter.hpp"

namespace gui {

namespace {

// The Ctrl shortcuts the program takes for itself, in the order they are taken.
enum Shortcut { SAVE, EXPLORER, QUICK_OPEN, CLOSE_TAB, QUIT, SHORTCUT_COUNT };
constexpr shell::KeyChord SHORTCUTS[SHORTCUT_COUNT] = {
    {SDLK_s, true}, {SDLK_b, true}, {SDLK_p, true}, {SDLK_w, true}, {SDLK_q, true},
};

// The editor area's fill: the theme's background (building the highlighter on first use).
Rgb editor_fill() { return shared(highlight::highlighter().background); }

}  // namespace

void PravellApp::update(shell::Context& ctx) {
  handle_shortcuts(ctx);
  check_window_close(ctx);

  const ImVec2 display = ImGui::GetIO().DisplaySize;
  Free free{ImVec2(0.0f, 0.0f), display};

  begin_edge_panel(TAB_BAR_ID, Edge::top, free, ImVec2(6.0f, 3.0f));
  tab_bar(ctx);
  end_edge_panel(Edge::top, free);

  begin_edge_panel(STATUS_BAR_ID, Edge::bottom, free, ImVec2(8.0f, 3.0f));
  status_bar(ctx);
  end_edge_panel(Edge::bottom, free);

  if (show_explorer) {
    begin_edge_panel(EXPLORER_ID, Edge::left, free, ImVec2(4.0f, 2.0f));
    explorer(ctx);
    end_edge_panel(Edge::left, free);
  }

  begin_central_panel(EDITOR_ID, free, editor_fill().packed());
  editor(ctx);
  end_central_panel();

  if (quick_open_state) quick_open_window(ctx);
  close_dialogs(ctx);
}

void PravellApp::handle_shortcuts(shell::Context& ctx) {
  const std::vector<bool> taken = ctx.take_keys(SHORTCUTS);
  if (taken[SAVE]) save_active();
  if (taken[EXPLORER]) show_explorer = !show_explorer;
  if (taken[QUICK_OPEN]) quick_open_state = QuickOpenState{"", 0, true};
  if (taken[CLOSE_TAB]) close_tab(active);
  if (taken[QUIT]) {
    if (allow_close || !any_modified()) {
      allow_close = true;
      ctx.close();
    } else {
      confirm_quit = true;
    }
  }
}

void PravellApp::check_window_close(shell::Context& ctx) {
  if (!ctx.input.close_requested || allow_close) return;
  if (any_modified()) {
    ctx.cancel_close_request();
    confirm_quit = true;
  } else {
    allow_close = true;
  }
}

}  // namespace gui
