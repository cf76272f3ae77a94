// A multi-line text-editing widget on raw UTF-8: the toolkit's own text field keeps 16-bit
// characters and would destroy everything above U+FFFF, and it cannot colour its text. The widget
// edits a std::string in place with the frame's key presses and typed text, draws a layout that
// its caller makes (so the caller colours and caches it), and keeps its cursor, selection and undo
// history in a state object of the caller's (`TextEditState`).
#pragma once

#include <imgui.h>
#include <imgui_internal.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "gui/shell/frame_input.hpp"
#include "gui/widgets/text_edit_state.hpp"
#include "gui/widgets/text_layout.hpp"

namespace gui::widgets {

// Makes the layout of a text; called at least once per frame, and again after an edit.
using LayoutFn = std::function<std::shared_ptr<const TextLayout>(std::string_view text)>;

struct TextEditOptions {
  float rows = 30.0f;  // the least height, in rows of the layout's font
};

struct TextEditResult {
  std::shared_ptr<const TextLayout> layout;  // what was drawn
  ImVec2 text_origin;                        // where the layout's top-left corner was drawn
  ImRect rect;                               // the widget's whole area
  std::optional<Selection> cursor;           // absent without the keyboard
  bool changed = false;
};

// Lays the widget out at the current place of the current window, taking the whole width left,
// as wide as its longest line and at least `rows` rows high (growing with the text).
TextEditResult text_edit(const char* id, std::string& text, TextEditState& state, const shell::FrameInput& input,
                         const LayoutFn& layout, const TextEditOptions& options = {});

}  // namespace gui::widgets
