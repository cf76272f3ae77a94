// One undo or redo state of a buffer.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace buffer {

struct Snapshot {
  // A complete copy of the document's lines, owned by this snapshot alone.
  std::vector<std::string> lines;
  std::size_t cursor_row = 0;
  std::size_t cursor_col = 0;
  bool modified = false;
};

}  // namespace buffer
