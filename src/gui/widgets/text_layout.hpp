// A laid-out text for the text-editing widget: one row per line (no wrapping) found from a line
// index, the width of every line, and colours for the lines that were asked for (the others are
// drawn in the plain colour). Every character stands in a grid of cells of one advance for the
// whole font, so column n is at the same x on every row; a tab takes TAB_CELLS cells, a carriage
// return and a byte-order mark none. The layout keeps no copy of the text; every operation that needs the characters is
// given the text the layout was built from, and an edit updates it line by line.
#pragma once

#include <imgui.h>
#include <imgui_internal.h>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "highlight/line_index.hpp"

namespace gui::widgets {

inline constexpr std::uint32_t TAB_CELLS = 4;  // the toolkit's own tab width, in spaces

// How one piece of the text is drawn: its byte range and format.
struct TextRun {
  std::size_t begin = 0;
  std::size_t end = 0;
  ImU32 colour = IM_COL32_WHITE;
  bool italic = false;
  bool underline = false;  // a stroke 1 wide in the run's colour
};

struct TextLayout {
  ImFont* font = nullptr;
  float font_size = 0.0f;
  float row_height = 0.0f;
  float advance = 0.0f;  // the width of one cell, a whole number of pixels
  ImU32 plain = IM_COL32_WHITE;
  std::size_t text_bytes = 0;
  highlight::LineIndex index;
  std::vector<std::uint32_t> cells;  // of each line, without its line feed
  std::uint32_t widest = 0;
  // The runs of lines [coloured_first, coloured_first + coloured.size()), in order and within their
  // line; a line outside them, or without runs, is drawn plain.
  std::size_t coloured_first = 0;
  std::vector<std::vector<TextRun>> coloured;

  std::size_t line_count() const { return index.size(); }
  std::size_t line_begin(std::size_t line) const { return index.starts[line]; }
  // Where the line's line feed is, or the end of the text.
  std::size_t line_end(std::size_t line) const {
    return line + 1 < index.size() ? index.starts[line + 1] - 1 : text_bytes;
  }
  float line_width(std::size_t line) const { return static_cast<float>(cells[line]) * advance; }
  ImVec2 size() const {
    return ImVec2(static_cast<float>(widest) * advance, static_cast<float>(line_count()) * row_height);
  }

  // The line holding byte offset `byte` (a line feed belongs to the line it ends).
  std::size_t line_of_byte(std::size_t byte) const { return index.line_of(byte); }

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

  // Follows the change from `old_text`, which the layout was built from, to `text` (the two share
  // `shared`); the colours are dropped. Returns the lines it replaced.
  highlight::LineEdit update(std::string_view old_text, std::string_view text, highlight::SharedBytes shared);
};

// Lays `text` out in `font` at `font_size` without wrapping, all of it in `plain`.
TextLayout lay_out(std::string_view text, ImFont* font, float font_size, ImU32 plain = IM_COL32_WHITE);
// The same with colours for every line: `runs` must be in order and within the text; what they
// leave uncovered is drawn in `plain`.
TextLayout lay_out(std::string_view text, std::vector<TextRun> runs, ImFont* font, float font_size,
                   ImU32 plain = IM_COL32_WHITE);

// The width of one cell: the font's space advance at that size, rounded to whole pixels so that
// glyphs keep the same distance everywhere.
float cell_advance(const ImFont* font, float font_size);
// How far one character moves the pen.
float char_advance(const ImFont* font, float font_size, char32_t c);
// The width of text[begin, end) on one row.
float measure(const ImFont* font, float font_size, std::string_view text, std::size_t begin, std::size_t end);
// The character boundary in text[begin, end) nearest to x, measured from `begin`.
std::size_t boundary_at_x(const ImFont* font, float font_size, std::string_view text, std::size_t begin,
                          std::size_t end, float x);

}  // namespace gui::widgets
