// Colours and font styles of themed text: the values a theme gives a piece of text.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace highlight::engine {

// An sRGB colour with alpha (255 = opaque).
struct Color {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

  bool operator==(const Color&) const = default;
};

// Font flags, combined with `|` in `Style::font_style`.
enum FontStyle : std::uint8_t {
  FONT_BOLD = 1,
  FONT_UNDERLINE = 2,
  FONT_ITALIC = 4,
};

struct Style {
  Color foreground;
  Color background;
  std::uint8_t font_style = 0;

  bool operator==(const Style&) const = default;
};

// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (hex digits in either case, surrounding blanks
// ignored); nothing for any other text, names included.
std::optional<Color> parse_color(std::string_view text);

// `over` painted on `under` by its alpha, in sRGB values as themes expect; keeps `under`'s alpha.
Color blend(Color over, Color under);

// A font style value: words separated by blanks or commas; "bold", "italic" and "underline" set
// their flag, every other word is ignored, so "" and "normal" both mean plain.
std::uint8_t parse_font_style(std::string_view text);

}  // namespace highlight::engine
