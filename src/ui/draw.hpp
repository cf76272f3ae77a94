// The terminal program's screen: every region of a frame rebuilt from the App. The drawing keeps
// nothing between frames except what it writes back into the App: the tree's list offset, the
// active buffer's scroll position and `editor_height`.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/app.hpp"
#include "tui/frame.hpp"

namespace ui {

void draw(tui::Frame& frame, app::App& app);

// The explorer column: the root's title and one row per visible entry.
void draw_sidebar(tui::Frame& frame, tui::Rect area, app::App& app);
// The open prompt's overlay (find bar or quick-open window) and its caret.
void draw_prompt(tui::Frame& frame, const app::App& app);
// The editor area of the active document.
void draw_editor(tui::Frame& frame, tui::Rect area, app::App& app);

// Explorer width for a frame width: min(width / 2, 28), or 0 with the explorer hidden.
std::uint16_t sidebar_width(std::uint16_t frame_width, bool shown);

// The status line's three pieces for a width: the left text cut to fit, the padding, the right text.
struct StatusLine {
  std::string left;
  std::string padding;
  std::string right;
};
StatusLine compose_status(std::string_view left, std::string_view right, std::size_t width);
StatusLine status_line(const app::App& app, std::size_t width);

// Gutter cells for a document of `lines` lines in an area `width` wide.
std::uint16_t gutter_width(std::size_t lines, std::uint16_t width);

// Leftmost non-overlapping matches of the lower-cased `needle` in `line`, lower-cased character by
// character, as (start, end) character positions.
std::vector<std::pair<std::size_t, std::size_t>> match_positions(std::string_view line, std::string_view needle);

}  // namespace ui
