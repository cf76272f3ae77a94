// The terminal program's key table. Dispatch order for every key press:
//   1. disarm a pending quit warning (remembering whether it was armed);
//   2. an open prompt takes every key (find bar, quick-open window);
//   3. Ctrl + one of b e f n p q s w y z, or Ctrl + PageUp/PageDown, is a command;
//   4. editor focus: the empty-editor table, or the document table for the active buffer;
//   5. explorer focus: the tree table.
// Only Control and Shift are ever tested; Alt+x acts as x.
#include <algorithm>

#include "app/app.hpp"
#include "text/utf8.hpp"

namespace app {
namespace {

using term::KeyCode;
using term::KeyEvent;
using term::KeyModifiers;

bool control(const KeyEvent& k) { return term::has(k.modifiers, KeyModifiers::control); }
bool shift(const KeyEvent& k) { return term::has(k.modifiers, KeyModifiers::shift); }
// Only the Char code with the exact code point matches, so Ctrl+Q arrives here as code Char with
// ch 'q'.
bool is_char(const KeyEvent& k, char32_t c) { return k.code == KeyCode::Char && k.ch == c; }

// Steps back over UTF-8 continuation bytes (10xxxxxx) so a whole character goes. For "aé", bytes
// 61 C3 A9: i starts at 2, moves to 1, and erase(1) leaves "a". On an empty string nothing
// happens.
void pop_last_char(std::string& s) {
  if (s.empty()) return;
  std::size_t i = s.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
  s.erase(i);
}

}  // namespace

void App::handle_key(const KeyEvent& key) {
  // The flag is read and then cleared, so any key other than a second consecutive Ctrl+Q disarms
  // the quit warning; quit() may set it again.
  const bool armed = quit_armed;
  quit_armed = false;

  // While a prompt is open it takes every key, Ctrl combinations included, so commands and Ctrl+Q
  // do not run until it closes.
  if (prompt) {
    if (auto* q = std::get_if<QuickOpen>(&*prompt)) {
      quick_open_key(*q, key);
    } else {
      find_key(std::get<Find>(*prompt), key);
    }
    return;
  }
  // Checked ahead of ctrl_command, whose switch has no 'q' case, and handed the earlier armed
  // state.
  if (control(key) && is_char(key, U'q')) {
    quit(armed);
    return;
  }
  if (ctrl_command(key)) return;
  if (focus == Focus::Editor) {
    if (buffer::Buffer* b = active_buffer()) {
      editor_key(*b, key);
    } else {
      empty_editor_key(key);
    }
  } else {
    explorer_key(key);
  }
}

void App::find_key(Find& f, const KeyEvent& key) {
  switch (key.code) {
    case KeyCode::Char:
      text::append_utf8(f.query, key.ch);
      find_next(true);
      break;
    case KeyCode::Enter:
      // Shift+Enter searches backward and plain Enter searches forward.
      find_next(!shift(key));
      break;
    case KeyCode::Backspace:
      // Backspace on an empty query does nothing. A query emptied by this key is not searched.
      if (f.query.empty()) break;
      pop_last_char(f.query);
      if (!f.query.empty()) find_next(true);
      break;
    case KeyCode::Esc:
      prompt.reset();
      break;
    default:
      break;
  }
}

std::vector<text::Path> App::quick_open_results(const QuickOpen& q) const {
  // Without a tree there are no results, so Enter only closes the window.
  return tree ? tree->search(q.query) : std::vector<text::Path>{};
}

void App::quick_open_key(QuickOpen& q, const KeyEvent& key) {
  switch (key.code) {
    case KeyCode::Char:
      text::append_utf8(q.query, key.ch);
      break;
    case KeyCode::Backspace:
      pop_last_char(q.query);
      q.selected = 0;
      break;
    case KeyCode::Up:
      if (q.selected > 0) --q.selected;
      break;
    case KeyCode::Down:
      // This may run past the last result; the clamp at the end pulls it back.
      ++q.selected;
      break;
    case KeyCode::Enter: {
      const auto results = quick_open_results(q);
      const std::size_t selected = q.selected;
      // The results and the index are copied first because reset destroys the variant that holds
      // q.
      prompt.reset();  // `q` is gone from here on
      if (selected < results.size()) open_path(results[selected]);
      return;
    }
    case KeyCode::Esc:
      prompt.reset();
      return;
    default:
      break;
  }
  const std::size_t count = quick_open_results(q).size();
  // Keeps the index below the result count. With 3 results and selected 5 it becomes 2; with no
  // results it becomes 0.
  q.selected = count == 0 ? 0 : std::min(q.selected, count - 1);
}

bool App::ctrl_command(const KeyEvent& key) {
  if (!control(key)) return false;
  const std::size_t tabs = buffers.size();
  if (key.code == KeyCode::PageDown || key.code == KeyCode::PageUp) {
    // Cycles through the tabs. With 3 tabs and active 0, PageUp gives (0+3-1)%3 = 2. With fewer
    // than two tabs the key is still consumed.
    if (tabs > 1) active = key.code == KeyCode::PageDown ? (active + 1) % tabs : (active + tabs - 1) % tabs;
    return true;
  }
  // Other Ctrl keys that are not Char, such as Ctrl+Home, fall through to the focus tables.
  if (key.code != KeyCode::Char) return false;
  switch (key.ch) {
    case U'b':
      show_sidebar = !show_sidebar;
      // Hiding the sidebar moves focus to the editor so that keys do not go to a hidden tree.
      if (!show_sidebar) focus = Focus::Editor;
      return true;
    case U'e':
      // The explorer can take focus only while the sidebar is shown; any other case returns focus
      // to the editor.
      focus = (focus == Focus::Editor && show_sidebar) ? Focus::Explorer : Focus::Editor;
      return true;
    case U'f':
      prompt = Find{};
      return true;
    case U'p':
      prompt = QuickOpen{};
      return true;
    case U'n':
      if (tabs > 1) active = (active + 1) % tabs;
      return true;
    case U's':
      save_active();
      return true;
    case U'w':
      close_active_tab();
      return true;
    case U'y':
    case U'z': {
      buffer::Buffer* b = active_buffer();
      if (b == nullptr) return true;
      // Ctrl+Y and Ctrl+Shift+Z redo. The status is set only when undo() or redo() reports that
      // something changed.
      const bool redo = key.ch == U'y' || shift(key);
      if (redo ? b->redo() : b->undo()) status = redo ? "Refazer" : "Desfazer";
      return true;
    }
    default:
      // Unlisted Ctrl letters return false and go on to the focus tables.
      return false;
  }
}

void App::empty_editor_key(const KeyEvent& key) {
  // With no document open, a plain p opens quick open and Esc moves focus to the tree.
  if (is_char(key, U'p')) {
    prompt = QuickOpen{};
  } else if (key.code == KeyCode::Esc) {
    focus = Focus::Explorer;
  }
}

void App::editor_key(buffer::Buffer& b, const KeyEvent& key) {
  // The page step is at least 1 row even if editor_height is 0.
  const auto page = static_cast<std::ptrdiff_t>(std::max<std::size_t>(editor_height, 1));
  switch (key.code) {
    case KeyCode::Char: b.insert_char(key.ch); break;
    case KeyCode::Enter: b.insert_newline(); break;
    case KeyCode::Backspace: b.backspace(); break;
    case KeyCode::Delete: b.delete_forward(); break;
    case KeyCode::Tab: b.insert_str("    "); break;
    case KeyCode::Left: b.move_cursor(0, -1); break;
    case KeyCode::Right: b.move_cursor(0, 1); break;
    case KeyCode::Up: b.move_cursor(-1, 0); break;
    case KeyCode::Down: b.move_cursor(1, 0); break;
    case KeyCode::PageUp: b.move_cursor(-page, 0); break;
    case KeyCode::PageDown: b.move_cursor(page, 0); break;
    case KeyCode::Home:
      if (control(key)) {
        b.cursor_row = 0;
        b.cursor_col = 0;
      } else {
        // Smart Home: the first non-blank column, or column 0 when already there.
        const std::size_t indent = text::char_count(b.indent_of(b.cursor_row));
        // For the line "    x", indent is 4: column 7 goes to 4, column 4 goes to 0, and column 0
        // goes to 4. Indent is counted in characters, not bytes.
        b.cursor_col = b.cursor_col == indent ? 0 : indent;
      }
      break;
    case KeyCode::End:
      if (control(key)) {
        b.document_end();
      } else {
        // Moves to one past the line's last character.
        b.cursor_col = b.char_count(b.cursor_row);
      }
      break;
    case KeyCode::Esc: focus = Focus::Explorer; break;
    default: break;
  }
}

void App::explorer_key(const KeyEvent& key) {
  // Tab and Esc return focus to the editor even when no tree is loaded.
  if (key.code == KeyCode::Tab || key.code == KeyCode::Esc) {
    focus = Focus::Editor;
    return;
  }
  if (!tree) return;
  if (key.code == KeyCode::Enter || key.code == KeyCode::Right) {
    const auto entry = tree->selected_entry();
    if (!entry) return;
    // On a folder, Enter or Right toggles it open or closed; on a file it opens a tab.
    if (entry->get().is_dir) {
      tree->toggle_selected();
    } else {
      open_path(entry->get().path);
    }
  } else if (key.code == KeyCode::Left) {
    tree->toggle_selected();
  } else if (key.code == KeyCode::Up || is_char(key, U'k')) {
    tree->move_selection(-1);
  } else if (key.code == KeyCode::Down || is_char(key, U'j')) {
    tree->move_selection(1);
  }
}

void App::quit(bool armed) {
  // With nothing modified, a single press quits. Otherwise the first press arms the warning and
  // only an immediate second press quits.
  const bool unsaved = std::any_of(buffers.begin(), buffers.end(), [](const buffer::Buffer& b) { return b.modified; });
  if (!unsaved || armed) {
    should_quit = true;
    return;
  }
  quit_armed = true;
  status = std::string(QUIT_WARNING);
}

}  // namespace app
