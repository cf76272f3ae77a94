// Character widths from utf8proc's East Asian width and category data.
#include "text/chars.hpp"

#include <utf8proc.h>

namespace text {

int cell_width(char32_t c) {
  if (c < 0x7F) return c < 0x20 ? 0 : 1;
  return utf8proc_charwidth(static_cast<utf8proc_int32_t>(c));
}

}  // namespace text
