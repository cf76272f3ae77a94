// The terminal's size in cells.
#pragma once

#include <cstdint>
#include <expected>

#include "text/io_error.hpp"

namespace term {

struct Size {
  std::uint16_t width = 0;
  std::uint16_t height = 0;
  bool operator==(const Size&) const = default;
};

// The window size the terminal on `fd` reports (ioctl TIOCGWINSZ).
std::expected<Size, text::IoError> terminal_size(int fd);

}  // namespace term
