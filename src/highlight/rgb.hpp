// A colour as red, green and blue bytes.
#pragma once

#include <cstdint>

namespace highlight {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

}  // namespace highlight
