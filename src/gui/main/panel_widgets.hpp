// Small layout pieces the panels and windows share: texts at a size and colour, and rows whose
// items are centred vertically, placed from the left or, for a row's right part, from the right.
#pragma once

#include <imgui.h>

#include <optional>
#include <string_view>

#include "gui/main/theme.hpp"

namespace gui {

// The toolkit's default text size.
inline constexpr float DEFAULT_TEXT = 0.0f;

// The proportional font at `size` (the default font for DEFAULT_TEXT).
ImFont* font_at(float size);

ImVec2 text_size(std::string_view text, float size = DEFAULT_TEXT);

// A label; without a colour it takes the colour scheme's text colour.
void label(std::string_view text, float size = DEFAULT_TEXT, std::optional<Rgb> colour = std::nullopt);

// A horizontal line across the region, in the middle of the 6 pixels of height it takes.
void separator_line();

// A selectable label whose text is drawn exactly as given (a label text would be read for an
// identity suffix); `id` is its identity. `size` is the item's size; a text wider than `wrap` wraps.
bool selectable_text(const char* id, std::string_view text, bool selected, ImVec2 size, float font_size = DEFAULT_TEXT,
                     std::optional<Rgb> colour = std::nullopt, float wrap = 0.0f);

// One row of items at the cursor, each centred vertically in the row's height. Items placed with
// `next` go left to right from the row's left edge; items placed with `next_right` go right to left
// from the right edge of the content region. The toolkit's item spacing stands between items.
// `end` moves the cursor below the row, which the layout then counts as one item of its height.
struct Row {
  ImVec2 origin;
  float height = 0.0f;
  float left = 0.0f;   // where the next left item starts (screen x)
  float right = 0.0f;  // where the next right item ends (screen x)
  bool any_left = false;
  bool any_right = false;

  explicit Row(float height);
  // Puts the cursor where the next item of this size goes.
  void next(ImVec2 size);
  void next_right(ImVec2 size);
  // Horizontal space after which the next left item follows directly, with no item spacing.
  void space(float width);
  void end();
};

}  // namespace gui
