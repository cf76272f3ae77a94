// The whole state of the graphical editor: open tabs, status message, workspace tree, quick-open
// state and the unsaved-changes dialogs, with the per-frame update the window shell calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "files/file_tree.hpp"
#include "gui/shell/context.hpp"
#include "gui/shell/run.hpp"
#include "gui/widgets/text_edit_state.hpp"
#include "text/file_io.hpp"
#include "text/paths.hpp"

namespace gui {

// The highlighted layout of a tab's text, made by the editor area.
struct EditorCache;

struct Tab {
  text::Path path;
  std::string text;        // as edited
  std::string saved_text;  // as last read or written
  std::string layout_text;  // what `layout_cache` was built from
  std::string extension;    // lower-cased; the grammar hint
  std::shared_ptr<EditorCache> layout_cache;
  // The text widget's cursor, selection and undo history for this document; whether the widget
  // has the keyboard is the editor area's (`PravellApp.editor_focused`), whichever tab it shows.
  widgets::TextEditState edit;

  bool modified() const { return text != saved_text; }  // compares lengths first
  // The final component of the path, or "Sem título".
  std::string name() const;
};

struct QuickOpenState {
  std::string query;
  std::size_t selected = 0;
  bool request_focus = false;
};

inline constexpr std::uint64_t MAX_FILE_SIZE = text::MAX_TEXT_FILE_SIZE;

struct PravellApp : shell::Application {
  std::optional<std::size_t> pending_close;
  std::vector<Tab> tabs;
  std::string status;
  std::optional<files::FileTree> tree;
  std::optional<QuickOpenState> quick_open_state;
  std::size_t active = 0;
  std::size_t caret_line = 1;
  std::size_t caret_col = 1;
  bool show_explorer = true;
  bool confirm_quit = false;
  bool allow_close = false;  // once set never cleared
  bool editor_focused = false;  // the editor's text widget has the keyboard

  // One frame, in this order: shortcuts, window-close guard, tab bar, status bar, explorer, editor
  // area, quick-open window, dialogs.
  void update(shell::Context& ctx) override;

  void open_path(const text::Path& path);
  void open_folder(const text::Path& path);
  void close_tab(std::size_t index);

  bool any_modified() const;

  // Steps of the frame.
  void handle_shortcuts(shell::Context& ctx);
  void check_window_close(shell::Context& ctx);
  void save_active();
  void tab_bar(shell::Context& ctx);
  void status_bar(shell::Context& ctx);
  void explorer(shell::Context& ctx);
  void editor(shell::Context& ctx);
  void quick_open_window(shell::Context& ctx);
  void close_dialogs(shell::Context& ctx);
};

}  // namespace gui
