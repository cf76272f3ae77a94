// The interface colours both programs share; the editor's own text and background come from the
// highlighter's theme.
#pragma once

#include "highlight/rgb.hpp"

namespace highlight::palette {

inline constexpr Rgb BAR_BG{35, 40, 50};        // bars and panels
inline constexpr Rgb GUTTER_BG{30, 34, 43};     // the line-number gutter
inline constexpr Rgb DIM{110, 120, 140};        // dim text
inline constexpr Rgb FOLDER_FG{137, 180, 250};  // folders and accents
inline constexpr Rgb FILE_FG{205, 214, 231};    // file names and plain interface text
inline constexpr Rgb STATUS_RIGHT{150, 220, 200};  // the right part of the status line

}  // namespace highlight::palette
