// The terminal program's whole state: open documents as tabs, the workspace tree, the one modal
// prompt, which pane has the keys, and the status message. One App lives for the whole run.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "buffer/buffer.hpp"
#include "files/file_tree.hpp"
#include "term/event.hpp"
#include "text/file_io.hpp"
#include "text/paths.hpp"

namespace app {

inline constexpr std::string_view QUIT_WARNING =
    "Há arquivos não salvos — Ctrl+S para salvar ou Ctrl+Q de novo para sair mesmo assim";

// Files larger than this are not opened.
inline constexpr std::uint64_t MAX_FILE_SIZE = text::MAX_TEXT_FILE_SIZE;

enum class Focus { Explorer, Editor };

struct QuickOpen {
  std::string query;
  // Index into the search results for `query`; kept below their number, 0 when there are none.
  std::size_t selected = 0;
};

struct Find {
  std::string query;
};

using Prompt = std::variant<QuickOpen, Find>;

struct App {
  std::vector<buffer::Buffer> buffers;
  std::string status;
  std::optional<files::FileTree> tree;
  std::optional<Prompt> prompt;
  // Index of the active tab; below buffers.size() whenever there are tabs, else 0.
  std::size_t active = 0;
  // Text rows of the editor area in the last frame; the page step.
  std::size_t editor_height = 1;
  Focus focus = Focus::Editor;
  bool show_sidebar = true;
  bool should_quit = false;
  // A first Ctrl+Q met unsaved documents; lives for exactly one key press.
  bool quit_armed = false;

  // The initial state for the command-line path: a folder, a file in its folder, or neither.
  static App create(const std::optional<std::string>& path);

  void handle_key(const term::KeyEvent& key);

  void open_path(const text::Path& path);
  void save_active();
  void close_active_tab();
  void find_next(bool forward);

  // The language of the active document, by the highlighter's grammar choice.
  std::string language() const;

  buffer::Buffer* active_buffer();
  const buffer::Buffer* active_buffer() const;

 private:
  void quick_open_key(QuickOpen& q, const term::KeyEvent& key);
  void find_key(Find& f, const term::KeyEvent& key);
  bool ctrl_command(const term::KeyEvent& key);
  void empty_editor_key(const term::KeyEvent& key);
  void editor_key(buffer::Buffer& b, const term::KeyEvent& key);
  void explorer_key(const term::KeyEvent& key);
  void quit(bool armed);
  std::vector<text::Path> quick_open_results(const QuickOpen& q) const;
};

}  // namespace app
