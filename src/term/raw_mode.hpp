// Raw mode: no echo, no line editing, no signals from keys, bytes as they come. Leaving puts back
// exactly the settings that were found.
#pragma once

#include <expected>
#include <termios.h>

#include "text/io_error.hpp"

namespace term {

struct RawMode {
  int fd = -1;
  termios saved{};  // the settings found when raw mode was entered

  // Fails when `fd` is not a terminal (ENOTTY) or its settings cannot be changed.
  static std::expected<RawMode, text::IoError> enter(int fd);
  // Restores `saved`. Safe to call more than once; the fault hook may call it from a copy.
  std::expected<void, text::IoError> leave() const;
};

}  // namespace term
