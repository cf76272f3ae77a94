// Properties of single characters: Unicode White_Space and the width of a character in terminal cells.
#pragma once

namespace text {

// Unicode's White_Space property.
constexpr bool is_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

// Terminal cells a character takes: 0 for combining and zero-width ones, 2 for wide ones, else 1.
int cell_width(char32_t c);

}  // namespace text
