// Colours and text attributes as the terminal draws them.
#pragma once

#include <cstdint>

namespace term {

struct Color {
  enum class Kind : std::uint8_t { Default, White, Rgb };
  Kind kind = Kind::Default;
  std::uint8_t r = 0, g = 0, b = 0;

  // The terminal's own default foreground or background.
  static constexpr Color reset() { return Color{}; }
  // The terminal's named colour white (its bright white, palette entry 15).
  static constexpr Color white() { return Color{Kind::White, 0, 0, 0}; }
  static constexpr Color rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return Color{Kind::Rgb, r, g, b};
  }

  bool operator==(const Color&) const = default;
};

// `marked` is a state that colour shows (a selected row, a search match): without colours it is
// drawn in reverse video, so that it stays visible; with colours it adds nothing.
enum class Modifier : std::uint8_t { none = 0, bold = 1, italic = 2, underlined = 4, marked = 8 };

constexpr Modifier operator|(Modifier a, Modifier b) {
  return static_cast<Modifier>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr Modifier operator&(Modifier a, Modifier b) {
  return static_cast<Modifier>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}
constexpr Modifier& operator|=(Modifier& a, Modifier b) { return a = a | b; }
constexpr bool has(Modifier set, Modifier m) { return (set & m) != Modifier::none; }

}  // namespace term
