// What the text-editing widget keeps between frames: cursor and selection, whether it has the
// keyboard, a selection drag in progress, the x kept while moving up and down, and the history.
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
  // The text as the widget last left it, and where it lives: any other text given to the widget
  // (another document, a change from outside) starts a fresh history.
  const std::string* seen_at = nullptr;
  std::string seen;
};

}  // namespace gui::widgets
