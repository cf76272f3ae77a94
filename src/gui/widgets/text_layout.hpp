// A laid-out text for the text-editing widget: coloured runs over the text, one row per line (no
// wrapping), the width of every line, and the positions of the characters within a row. The layout
// keeps no copy of the text; every operation that needs the characters is given the text the
// layout was built from.
#pragma once

#include <imgui.h>
#include <imgui_internal.h>

#include <cstddef>
#include <string_view>
#include <vector>

namespace gui::widgets {

// How one piece of the text is drawn: its byte range and format.
struct TextRun {
  std::size_t begin = 0;
  std::size_t end = 0;
  ImU32 colour = IM_COL32_WHITE;
  bool italic = false;
  bool underline = false;  // a stroke 1 wide in the run's colour
};

// One line of the text, without its line feed.
struct LayoutLine {
  std::size_t byte = 0;   // where it starts
  std::size_t chars = 0;  // characters before it in the text
  std::size_t end = 0;    // byte offset of its line feed, or the text's end
  float width = 0.0f;
};

struct TextLayout {
  ImFont* font = nullptr;
  float font_size = 0.0f;
  float row_height = 0.0f;
  std::size_t text_bytes = 0;
  std::vector<TextRun> runs;      // in order, covering the text
  std::vector<LayoutLine> lines;  // never empty: the empty text has one empty line
  float width = 0.0f;             // of the longest line

  ImVec2 size() const { return ImVec2(width, static_cast<float>(lines.size()) * row_height); }

  // The line holding byte offset `byte` (a line feed belongs to the line it ends).
  std::size_t line_of_byte(std::size_t byte) const;

  // The cursor's place before the character boundary `byte` (the end of the text when beyond it),
  // relative to the layout's top-left corner: one row high and no width.
  ImRect cursor_rect_at_byte(std::string_view text, std::size_t byte) const;

  // The x position of the character boundary `byte` within line `line`.
  float x_of(std::string_view text, std::size_t line, std::size_t byte) const;
  // The character boundary of `line` nearest to the x position.
  std::size_t byte_at_x(std::string_view text, std::size_t line, float x) const;
  // The character boundary nearest to a point relative to the top-left corner.
  std::size_t byte_at(std::string_view text, ImVec2 point) const;

  // Draws the rows that cross `clip`, with the top-left corner at `origin`.
  void paint(ImDrawList* draw, std::string_view text, ImVec2 origin, const ImRect& clip) const;
};

// Lays `text` out in `font` at `font_size` without wrapping. `runs` must be in order and within the
// text; what they leave uncovered is drawn in `plain`.
TextLayout lay_out(std::string_view text, std::vector<TextRun> runs, ImFont* font, float font_size,
                   ImU32 plain = IM_COL32_WHITE);

// How far one character moves the pen; characters the toolkit cannot hold are drawn as U+FFFD.
float char_advance(const ImFont* font, float font_size, char32_t c);
// The width of text[begin, end) on one row.
float measure(const ImFont* font, float font_size, std::string_view text, std::size_t begin, std::size_t end);
// The character boundary in text[begin, end) nearest to x, measured from `begin`.
std::size_t boundary_at_x(const ImFont* font, float font_size, std::string_view text, std::size_t begin,
                          std::size_t end, float x);

}  // namespace gui::widgets
