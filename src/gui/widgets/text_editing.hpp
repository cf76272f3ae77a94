// One frame's editing of a text on the widget's state: keys, typed text, undo and redo, and the
// clipboard. Byte offsets throughout, always at character boundaries (text_nav's: never inside a
// CR LF pair nor before a byte-order mark).
//
// Keys (Shift extends the selection with every move):
//   Left, Right            a character; with Ctrl a word; without Shift a selection collapses
//   Up, Down, PgUp, PgDn   a line or a page, keeping the x the vertical moves started from
//   Home, End              the line's start or end; with Ctrl the text's
//   Backspace, Delete      the selection, else a character (with Ctrl a word) before or after
//   Enter                  the line's own line break: CR LF in a CR LF line, else a line feed
//   Escape                 gives the keyboard up
//   Ctrl+A C X V           select all, copy, cut, paste
//   Ctrl+Z, Ctrl+Y         undo, redo (also Ctrl+Shift+Z)
// Typing and deleting runs merge into one undo step until the cursor moves (EditHistory).
#pragma once

#include <imgui.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "gui/shell/frame_input.hpp"
#include "gui/widgets/text_edit_state.hpp"

namespace gui::widgets {

struct TextEditing {
  std::string& text;
  TextEditState& state;
  const ImFont* font;
  float font_size;
  long page_rows;        // lines a page key moves
  bool changed = false;  // the text changed
  bool moved = false;    // the cursor moved, so the view follows it

  void key(const shell::KeyPress& press);
  void type(std::string_view typed);
  void move_to(std::size_t pos, bool extend);

 private:
  std::size_t cursor() const { return state.selection.cursor; }
  std::size_t lo() const;
  std::size_t hi() const;
  bool has_selection() const { return state.selection.cursor != state.selection.anchor; }

  void replace(std::size_t begin, std::size_t end, std::string_view with, EditKind kind);
  void insert(std::string_view with, EditKind kind);
  void erase_towards(std::size_t target, EditKind kind);
  void vertical(long lines, bool extend);
  void step_history(bool forwards);
  void copy() const;
  void paste();
  void shortcut(SDL_Keycode key, bool shift);
};

}  // namespace gui::widgets
