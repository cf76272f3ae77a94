// The editor area's sizes and the cursor position it stores for the status bar.
#pragma once

#include <cstddef>
#include <string_view>

namespace gui {

inline constexpr float GUTTER_WIDTH = 58.0f;
inline constexpr float NUMBER_RIGHT = 48.0f;  // right edge of the line numbers, from the gutter's left
inline constexpr float EDITOR_FONT_SIZE = 14.0f;
inline constexpr float NUMBER_FONT_SIZE = 12.0f;
inline constexpr float EDITOR_ROWS = 30.0f;
inline constexpr const char* EDITOR_SCROLL_ID = "##editor_scroll";

struct LineColumn {
  std::size_t line = 1;
  std::size_t column = 1;
  friend bool operator==(const LineColumn&, const LineColumn&) = default;
};

// Line and column, from 1, of the character boundary `byte` of `text` (or of its end): a line feed
// starts a new line, every other character is one column. The same as walking the characters
// before the cursor, without decoding the lines above it.
LineColumn line_and_column(std::string_view text, std::size_t byte);

}  // namespace gui
