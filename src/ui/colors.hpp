// The terminal program's colours.
#pragma once

#include "tui/style.hpp"

namespace ui {

using tui::Color;

inline constexpr Color BRIGHT = Color::rgb(230, 235, 245);
inline constexpr Color DIM = Color::rgb(110, 120, 140);
inline constexpr Color BAR_BG = Color::rgb(35, 40, 50);
inline constexpr Color ACTIVE_BG = Color::rgb(55, 63, 82);
inline constexpr Color SIDEBAR_BORDER = Color::rgb(50, 56, 70);
inline constexpr Color FOLDER_FG = Color::rgb(137, 180, 250);
inline constexpr Color FILE_FG = Color::rgb(205, 214, 231);
inline constexpr Color STATUS_LEFT = Color::rgb(200, 210, 230);
inline constexpr Color STATUS_RIGHT = Color::rgb(150, 220, 200);
inline constexpr Color POPUP_BORDER = Color::rgb(90, 100, 125);
inline constexpr Color GUTTER_BG = Color::rgb(30, 34, 43);
inline constexpr Color MATCH_FG = Color::rgb(25, 28, 36);
inline constexpr Color MATCH_BG = Color::rgb(250, 214, 92);

}  // namespace ui
