// Editing a text by keys and typed text, with undo and the clipboard.
#include "gui/widgets/text_editing.hpp"

#include <algorithm>

#include "gui/widgets/text_layout.hpp"
#include "gui/widgets/text_nav.hpp"
#include "text/utf8.hpp"

namespace gui::widgets {

namespace {

// Typed text without control characters (the shell may pass some for special keys).
std::string printable(std::string_view typed) {
  std::string out;
  // The loop relies on next_char to advance pos. Only code points from space upwards, other than
  // DEL, are re-encoded, so tabs and newlines that arrive as text are dropped.
  for (std::size_t pos = 0; pos < typed.size();) {
    const char32_t c = text::next_char(typed, pos);
    if (c >= 0x20 && c != 0x7F) text::append_utf8(out, c);
  }
  return out;
}

}  // namespace

std::size_t TextEditing::lo() const { return std::min(state.selection.cursor, state.selection.anchor); }
std::size_t TextEditing::hi() const { return std::max(state.selection.cursor, state.selection.anchor); }

void TextEditing::replace(std::size_t begin, std::size_t end, std::string_view with, EditKind kind) {
  // An empty range with nothing to insert records no step and sets neither flag.
  if (begin == end && with.empty()) return;
  // `before` is the selection before the change. `after` is filled once the cursor collapses after
  // the insertion. Example: replacing bytes 2..5 with "xy" leaves cursor and anchor at 4.
  Edit edit{begin, text.substr(begin, end - begin), std::string(with), state.selection, {}, kind};
  text.replace(begin, end - begin, with);
  state.selection = Selection{begin + with.size(), begin + with.size()};
  edit.after = state.selection;
  state.history.record(std::move(edit));
  changed = moved = true;
}

void TextEditing::insert(std::string_view with, EditKind kind) {
  // Typing over a selection becomes an `other` step, so it never merges with the typing around it.
  replace(lo(), hi(), with, has_selection() ? EditKind::other : kind);
}

// Deletes the selection, or else from the cursor to `target`.
void TextEditing::erase_towards(std::size_t target, EditKind kind) {
  if (has_selection()) {
    replace(lo(), hi(), "", EditKind::other);
  } else {
    // The target may lie on either side of the cursor; min and max order the range. The kind lets
    // consecutive backspaces or deletes merge.
    replace(std::min(cursor(), target), std::max(cursor(), target), "", kind);
  }
}

void TextEditing::move_to(std::size_t pos, bool extend) {
  state.selection.cursor = pos;
  if (!extend) state.selection.anchor = pos;
  // Every cursor move seals the history, so typing after a click or an arrow key starts a new undo
  // step.
  state.history.seal();
  moved = true;
}

// Up or down by whole lines, keeping the x position the vertical movement started from; beyond
// the first or last line the cursor goes to the start or end of the text.
void TextEditing::vertical(long lines, bool extend) {
  const std::size_t at = cursor();
  std::size_t start = line_start(text, at);
  // During a run of vertical moves the remembered x is reused, so passing through a short line
  // does not pull the cursor left on the lines after it.
  const float x = state.wanted_x ? *state.wanted_x : measure(font, font_size, text, start, at);
  std::size_t pos = 0;
  if (lines < 0) {
    if (start == text_start(text)) {
      pos = start;
    } else {
      // The loop stops at the first line, so a page up near the top lands on the first line at x.
      for (long k = 0; k < -lines && start > text_start(text); ++k) start = line_start(text, start - 1);
      pos = boundary_at_x(font, font_size, text, start, caret_line_end(text, start), x);
    }
  } else {
    std::size_t end = line_end(text, at);
    if (end == text.size()) {
      pos = text.size();
    } else {
      // Each pass steps past the newline ending the current line, and the loop stops at the last
      // line.
      for (long k = 0; k < lines && end < text.size(); ++k) {
        start = end + 1;
        end = line_end(text, start);
      }
      pos = boundary_at_x(font, font_size, text, start, caret_line_end(text, start), x);
    }
  }
  move_to(pos, extend);
  // Stored after move_to, so the next vertical move reuses it; key() keeps it only for vertical
  // and plain keys.
  state.wanted_x = x;
}

void TextEditing::step_history(bool forwards) {
  // Undo moves a step from undo to redo, and redo moves it back.
  std::vector<Edit>& from = forwards ? state.history.redo : state.history.undo;
  std::vector<Edit>& to = forwards ? state.history.undo : state.history.redo;
  if (from.empty()) return;
  Edit edit = std::move(from.back());
  from.pop_back();
  const std::optional<Selection> after = apply(text, edit, forwards);
  // A step that no longer matches the text drops the whole history, since the remaining steps no
  // longer describe it.
  if (!after) {
    state.history.clear();
    return;
  }
  state.selection = *after;
  to.push_back(std::move(edit));
  // Sealing keeps later typing from merging into the step just restored.
  state.history.seal();
  changed = moved = true;
}

void TextEditing::copy() const {
  if (has_selection()) ImGui::SetClipboardText(text.substr(lo(), hi() - lo()).c_str());
}

void TextEditing::paste() {
  const char* clip = ImGui::GetClipboardText();
  // A null or empty clipboard leaves the text and the history untouched.
  if (clip == nullptr || *clip == '\0') return;
  replace(lo(), hi(), text::to_display(clip), EditKind::other);
}

void TextEditing::shortcut(SDL_Keycode key, bool shift) {
  switch (key) {
    case SDLK_a:
      // Select all: the cursor goes to the end and the anchor to the start, and move_to seals the
      // history.
      move_to(text.size(), false);
      state.selection.anchor = text_start(text);
      break;
    case SDLK_c: copy(); break;
    case SDLK_x:
      copy();
      if (has_selection()) replace(lo(), hi(), "", EditKind::other);
      break;
    case SDLK_v: paste(); break;
    // Ctrl+Z undoes and Ctrl+Shift+Z redoes.
    case SDLK_z: step_history(shift); break;
    case SDLK_y: step_history(true); break;
    default: break;
  }
}

void TextEditing::key(const shell::KeyPress& press) {
  const bool ctrl = (press.mods & KMOD_CTRL) != 0;
  const bool shift = (press.mods & KMOD_SHIFT) != 0;
  bool keeps_x = false;  // moving up or down keeps the x it started from
  switch (press.key) {
    case SDLK_LEFT:
      // With a selection and no Shift, Left collapses the selection to its low end instead of
      // moving.
      if (has_selection() && !shift) move_to(lo(), false);
      else move_to(ctrl ? prev_word(text, cursor()) : prev_char(text, cursor()), shift);
      break;
    case SDLK_RIGHT:
      if (has_selection() && !shift) move_to(hi(), false);
      else move_to(ctrl ? next_word(text, cursor()) : next_char(text, cursor()), shift);
      break;
    case SDLK_UP:
    case SDLK_DOWN:
    case SDLK_PAGEUP:
    case SDLK_PAGEDOWN: {
      // Page keys move page_rows lines; text_edit passes the visible rows minus one, but at least
      // 1.
      const long rows = press.key == SDLK_UP || press.key == SDLK_DOWN ? 1 : page_rows;
      vertical(press.key == SDLK_UP || press.key == SDLK_PAGEUP ? -rows : rows, shift);
      keeps_x = true;
      break;
    }
    case SDLK_HOME: move_to(ctrl ? text_start(text) : line_start(text, cursor()), shift); break;
    case SDLK_END: move_to(ctrl ? text.size() : caret_line_end(text, cursor()), shift); break;
    case SDLK_BACKSPACE:
      erase_towards(ctrl ? prev_word(text, cursor()) : prev_char(text, cursor()), EditKind::deleting_back);
      break;
    case SDLK_DELETE:
      erase_towards(ctrl ? next_word(text, cursor()) : next_char(text, cursor()), EditKind::deleting_forward);
      break;
    case SDLK_RETURN:
    // A line break is inserted as typing, so the history's rules decide whether it joins the run
    // before it.
    case SDLK_KP_ENTER: insert(line_break_at(text, lo()), EditKind::typing); break;
    case SDLK_ESCAPE: state.focused = false; break;
    default:
      // AltGr may arrive as Ctrl+Alt; what it types comes as text.
      if (ctrl && (press.mods & KMOD_RALT) == 0) shortcut(press.key, shift);
      else keeps_x = true;  // a key that types text or does nothing
      break;
  }
  // Every key except vertical moves and plain typing keys forgets the remembered column.
  if (!keeps_x) state.wanted_x.reset();
}

void TextEditing::type(std::string_view typed) {
  const std::string clean = printable(typed);
  // Input that filters down to nothing changes nothing, and leaves the remembered x in place.
  if (clean.empty()) return;
  insert(clean, EditKind::typing);
  state.wanted_x.reset();
}

}  // namespace gui::widgets
