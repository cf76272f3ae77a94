// One undo or redo state of a buffer.
#pragma once

#include <cstddef>

#include "text/lines.hpp"

namespace buffer {

struct Snapshot {
  // The document's lines at that time. It shares their chunks, which never change, so it reads
  // as a complete copy of its own.
  text::Lines lines;
  std::size_t cursor_row = 0;
  std::size_t cursor_col = 0;
  bool modified = false;
};

}  // namespace buffer
