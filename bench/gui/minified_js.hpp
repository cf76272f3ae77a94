// A generated minified JavaScript library in the style of a bundled jQuery: about 99 KB in a few
// lines of up to 32 KB, for the typing frame on long lines.
#pragma once

#include <cstddef>
#include <string>

namespace bench_gui {

inline constexpr std::size_t MINIFIED_BYTES = 99 * 1000;
inline constexpr std::size_t MINIFIED_LONGEST_LINE = 32 * 1024;

std::string minified_library(std::size_t bytes = MINIFIED_BYTES);

}  // namespace bench_gui
