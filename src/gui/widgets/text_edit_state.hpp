// What the text-editing widget keeps between frames for one text: cursor and selection, whether
// it has the keyboard, a selection drag in progress, the x kept while moving up and down, and the
// history. A caller showing several texts keeps one state per text.
#pragma once

#include <optional>
#include <string>

#include "gui/widgets/edit_history.hpp"

namespace gui::widgets {

struct TextEditState {
  Selection selection;
  bool focused = false;   // has the keyboard
  bool dragging = false;  // a press inside is selecting
  std::optional<float> wanted_x;
  EditHistory history;
  // The text as the widget last left it: a text changed from outside starts a fresh history.
  std::string seen;
};

}  // namespace gui::widgets
