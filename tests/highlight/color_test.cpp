// Theme colour and font-style values.
#include "highlight/engine/color.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace highlight::engine {
namespace {

struct ColorCase {
  std::string_view text;
  std::optional<Color> expected;
};

// Accepted inputs are '#' plus 3, 4, 6 or 8 hex digits in either case, with spaces and line feeds
// around them ignored. A short form doubles each digit, so "#F80" gives FF 88 00, and a missing
// alpha becomes FF. Anything else gives nullopt.
TEST(ParseColor, AcceptsTheHexFormsOnly) {
  const ColorCase cases[] = {
      {"#3A4A5E", Color{0x3A, 0x4A, 0x5E, 0xFF}},
      {"#3a4a5e", Color{0x3A, 0x4A, 0x5E, 0xFF}},
      {"#FFFFFF12", Color{0xFF, 0xFF, 0xFF, 0x12}},
      {"#F80", Color{0xFF, 0x88, 0x00, 0xFF}},
      {"#F808", Color{0xFF, 0x88, 0x00, 0x88}},
      {"  #C0C5CE\n", Color{0xC0, 0xC5, 0xCE, 0xFF}},
      {"", std::nullopt},
      {"#", std::nullopt},
      {"C0C5CE", std::nullopt},
      {"white", std::nullopt},
      {"#C0C5C", std::nullopt},
      {"#C0C5CEF", std::nullopt},
      {"#GG0000", std::nullopt},
      {"# C0C5CE", std::nullopt},
  };
  for (const ColorCase& c : cases) {
    EXPECT_EQ(parse_color(c.text), c.expected) << '"' << c.text << '"';
  }
}

// The first colour is laid over the second by its own alpha: at 0x80 (128 of 255), white over
// black gives 255·128/255 = 128 per channel. The alpha of the result is the underlying one, here
// 255 and then 7.
TEST(Blend, MixesByAlphaAndKeepsTheUnderlyingAlpha) {
  const Color under{0, 0, 0, 255};
  EXPECT_EQ(blend(Color{200, 100, 50, 255}, under), (Color{200, 100, 50, 255}));
  EXPECT_EQ(blend(Color{200, 100, 50, 0}, under), under);
  EXPECT_EQ(blend(Color{255, 255, 255, 0x80}, under), (Color{128, 128, 128, 255}));
  EXPECT_EQ(blend(Color{10, 20, 30, 255}, Color{0, 0, 0, 7}).a, 7);
}

// Words are split at whitespace or commas and matched case-sensitively, so unknown words and glued
// words add no flag.
TEST(ParseFontStyle, TakesKnownWordsAndIgnoresTheRest) {
  const std::pair<std::string_view, std::uint8_t> cases[] = {
      {"", 0},
      {"normal", 0},
      {"bold", FONT_BOLD},
      {"italic", FONT_ITALIC},
      {"underline", FONT_UNDERLINE},
      {" bold  italic\n", FONT_BOLD | FONT_ITALIC},
      {"bold,underline", FONT_BOLD | FONT_UNDERLINE},
      {"strikethrough italic", FONT_ITALIC},
      {"Bold", 0},
      {"bolditalic", 0},
  };
  for (auto [text, flags] : cases) EXPECT_EQ(parse_font_style(text), flags) << '"' << text << '"';
}

}  // namespace
}  // namespace highlight::engine
