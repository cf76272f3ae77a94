// The terminal program's colours.
#pragma once

#include "highlight/palette.hpp"
#include "tui/style.hpp"

namespace ui {

using tui::Color;

// Turns a palette colour from the highlighter into a terminal colour, so both draw with the same
// values.
constexpr Color shared(highlight::Rgb c) { return Color::rgb(c.r, c.g, c.b); }

// The colours given as rgb are set only here; the others come from highlight::palette through
// shared.
inline constexpr Color BRIGHT = Color::rgb(230, 235, 245);
inline constexpr Color DIM = shared(highlight::palette::DIM);
inline constexpr Color BAR_BG = shared(highlight::palette::BAR_BG);
inline constexpr Color ACTIVE_BG = Color::rgb(55, 63, 82);
inline constexpr Color SIDEBAR_BORDER = Color::rgb(50, 56, 70);
inline constexpr Color FOLDER_FG = shared(highlight::palette::FOLDER_FG);
inline constexpr Color FILE_FG = shared(highlight::palette::FILE_FG);
inline constexpr Color STATUS_LEFT = Color::rgb(200, 210, 230);
inline constexpr Color STATUS_RIGHT = shared(highlight::palette::STATUS_RIGHT);
inline constexpr Color POPUP_BORDER = Color::rgb(90, 100, 125);
inline constexpr Color GUTTER_BG = shared(highlight::palette::GUTTER_BG);
// The find matches in the editor view use dark text on a bright background.
inline constexpr Color MATCH_FG = Color::rgb(25, 28, 36);
inline constexpr Color MATCH_BG = Color::rgb(250, 214, 92);

}  // namespace ui
