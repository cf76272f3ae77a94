// The one place where the drawing meets the highlighter's types.
#include "ui/theme.hpp"

namespace ui {

ThemeColors theme_colors() { return {tui::Color::rgb(0xC0, 0xC5, 0xCE), tui::Color::rgb(0x2B, 0x30, 0x3B)}; }

std::vector<std::vector<ColoredPiece>> highlight_lines(std::string_view, const text::Lines& lines,
                                                       std::size_t count) {
  return std::vector<std::vector<ColoredPiece>>(std::min(count, lines.size()));
}

}  // namespace ui
