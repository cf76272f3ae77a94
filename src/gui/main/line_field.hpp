// A one-line text field that edits UTF-8 bytes in place. The typed text is the shell's raw text
// input, never the toolkit's 16-bit character queue, so characters above U+FFFF stay intact (they
// are drawn as U+FFFD, which is all the toolkit can draw). It has a caret and no selection.
//
// While the field has keyboard focus (the toolkit's active item is the field):
//   typed text          inserted at the caret (control characters left out)
//   Backspace / Delete  removes the character before / after the caret
//   Left / Right        moves the caret by one character
//   Home / End          moves the caret to the start / end
//   Ctrl+V              inserts the clipboard's first line
// A click on the field focuses it and places the caret; a click elsewhere takes the focus away.
#pragma once

#include <string>

#include "gui/shell/context.hpp"

namespace gui {

// Lays the field out at the cursor, `width` wide, as tall as the toolkit's frame height. `hint` is
// shown while `text` is empty; with `focus` set the field takes keyboard focus. Consumes the
// frame's typed text while focused. True when `text` changed.
bool line_field(shell::Context& ctx, const char* id, std::string& text, const char* hint, float width, bool focus);

}  // namespace gui
