// Parsing theme colours and font styles, and alpha blending.
#include "highlight/engine/color.hpp"

namespace highlight::engine {
namespace {

// Blanks are space, tab, line feed and carriage return; `trim` strips them and `parse_font_style`
// also treats them as word separators.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Narrows the view from both ends without copying; text made only of blanks becomes empty, which
// `parse_color` then rejects.
std::string_view trim(std::string_view s) {
  while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
  return s;
}

// Gives 0 to 15 for a hex digit in either case and -1 for anything else, so a single bad character
// makes the caller return nothing.
int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<Color> parse_color(std::string_view text) {
  std::string_view s = trim(text);
  if (s.empty() || s.front() != '#') return std::nullopt;
  s.remove_prefix(1);
  // Three or four digits give one digit per channel and six or eight give two. For example, "#1a2"
  // has 3 digits and "#11aa22" has 6.
  if (s.size() != 3 && s.size() != 4 && s.size() != 6 && s.size() != 8) return std::nullopt;
  int digits[8] = {};
  for (std::size_t i = 0; i < s.size(); ++i) {
    digits[i] = hex_value(s[i]);
    if (digits[i] < 0) return std::nullopt;
  }
  // The short form widens each nibble by multiplying by 17, so 'a' (10) becomes 170, which is
  // 0xAA. The long form joins two digits, so "80" becomes 128.
  const bool short_form = s.size() <= 4;
  const std::size_t channels = short_form ? s.size() : s.size() / 2;
  // Channels that the text leaves out keep these values, so "#RGB" and "#RRGGBB" come out opaque.
  std::uint8_t value[4] = {0, 0, 0, 255};
  for (std::size_t c = 0; c < channels; ++c) {
    value[c] = short_form ? static_cast<std::uint8_t>(digits[c] * 17)
                          : static_cast<std::uint8_t>(digits[2 * c] * 16 + digits[2 * c + 1]);
  }
  return Color{value[0], value[1], value[2], value[3]};
}

Color blend(Color over, Color under) {
  // An opaque `over` simply replaces the colour and skips the division; the result always takes
  // `under`'s alpha.
  if (over.a == 255) return Color{over.r, over.g, over.b, under.a};
  auto mix = [&](std::uint8_t top, std::uint8_t bottom) {
    // The largest sum is 255*255 = 65025, which fits easily. Adding 127 rounds to nearest: with
    // alpha 128, top 255 and bottom 0, v = 32640 and (32640+127)/255 = 128.
    const unsigned v = top * over.a + bottom * (255u - over.a);
    return static_cast<std::uint8_t>((v + 127) / 255);
  };
  return Color{mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b), under.a};
}

std::uint8_t parse_font_style(std::string_view text) {
  std::uint8_t flags = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (is_blank(text[i]) || text[i] == ',')) ++i;
    const std::size_t start = i;
    while (i < text.size() && !is_blank(text[i]) && text[i] != ',') ++i;
    // Trailing separators yield an empty word here, which matches no flag and leaves `flags`
    // unchanged.
    const std::string_view word = text.substr(start, i - start);
    if (word == "bold") flags |= FONT_BOLD;
    else if (word == "italic") flags |= FONT_ITALIC;
    else if (word == "underline") flags |= FONT_UNDERLINE;
  }
  return flags;
}

}  // namespace highlight::engine
