// The graphical program's colours: the shared palette and the colour scheme installed on the
// toolkit's dark style once the window exists.
#pragma once

#include <imgui.h>

#include "highlight/palette.hpp"

namespace gui {

struct Rgb {
  unsigned char r, g, b;
  ImU32 packed() const { return IM_COL32(r, g, b, 255); }
  ImVec4 vec() const { return ImVec4(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }
};

constexpr Rgb shared(highlight::Rgb c) { return Rgb{c.r, c.g, c.b}; }

inline constexpr Rgb BAR_BG = shared(highlight::palette::BAR_BG);
inline constexpr Rgb GUTTER_BG = shared(highlight::palette::GUTTER_BG);
inline constexpr Rgb DIM = shared(highlight::palette::DIM);
inline constexpr Rgb FOLDER_FG = shared(highlight::palette::FOLDER_FG);
inline constexpr Rgb FILE_FG = shared(highlight::palette::FILE_FG);
inline constexpr Rgb STATUS_RIGHT = shared(highlight::palette::STATUS_RIGHT);

inline constexpr Rgb PANEL_FILL{43, 48, 59};
inline constexpr Rgb WINDOW_FILL = BAR_BG;
inline constexpr Rgb EXTREME_BG = GUTTER_BG;
inline constexpr Rgb TEXT_COLOUR = FILE_FG;
inline constexpr Rgb SELECTION_BG{64, 84, 122};
// A label under the pointer: the selection's colour, faint, so the selected label always stands out.
inline constexpr float HOVER_ALPHA = 0.45f;
inline constexpr float ITEM_SPACING_X = 6.0f;
inline constexpr float ITEM_SPACING_Y = 4.0f;

// A copy of `current` with the dark colours and the program's own fills, text, selection and item
// spacing; every other setting stays as `current` has it.
ImGuiStyle colour_scheme(const ImGuiStyle& current);

}  // namespace gui
