// What the drawing takes from the process-wide highlighter: its two colours as terminal colours,
// and the coloured pieces of the visible lines with their terminal styles.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.hpp"
#include "highlight/line_cache.hpp"
#include "text/lines.hpp"
#include "tui/style.hpp"

namespace ui {

struct ThemeColors {
  tui::Color fg;  // THEME_FG
  tui::Color bg;  // THEME_BG
};

// Builds the highlighter on the first call.
ThemeColors theme_colors();

// Bytes a frame parses at most above the lines it shows (each line counts 64 more), about 8 ms
// of C: a view farther from the parse than that is shown in plain colours until parsing ahead
// reaches it.
inline constexpr std::size_t FRAME_PARSE_BYTES = 96 * 1024;

// The pieces of lines `first` to `end` - 1 (one list each, empty where the highlighter failed on
// the line), as highlighting from the first line gives them; the highlighter resumes from the
// state it kept at an unchanged line before `first`, and shares the lists with its cache. All
// lists are null when the state before `first` is not known within FRAME_PARSE_BYTES.
std::vector<highlight::SpanList> highlight_rows(std::string_view hint, const text::Lines& lines,
                                                std::size_t first, std::size_t end);

// What one slice of parsing ahead between events parses: about 256 lines or 2 ms of C, so a key
// pressed meanwhile waits no longer than that.
inline constexpr std::size_t WARM_BYTES = 24 * 1024;

// Parses one slice of the active document ahead of the view; says whether more remains and
// whether the last frame's plain lines can now be coloured. Call it only after a frame, when
// the lines are those drawn.
highlight::WarmResult warm_highlighting(const app::App& app);

// The terminal style of a piece: its foreground and its font style; no background.
tui::Style piece_style(const highlight::StyledSpan& piece);

}  // namespace ui
