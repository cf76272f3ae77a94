// A buffer over a file in a temporary folder, for the buffer tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "buffer/buffer.hpp"
#include "tests/support/temp_dir.hpp"
#include "text/file_io.hpp"

namespace buffer_test {

// Writes `content` to a file in `dir` and loads it.
inline buffer::Buffer load(const test_support::TempDir& dir, std::string_view content,
                           const char* name = "doc.txt") {
  const auto path = dir.path / name;
  if (!text::write_file(path, content)) throw std::runtime_error("cannot write the test file");
  return buffer::Buffer::from_path(path).value();
}

// A loaded buffer whose text and cursor are then set directly.
inline buffer::Buffer with(const test_support::TempDir& dir, std::vector<std::string> lines, std::size_t row,
                           std::size_t col) {
  buffer::Buffer b = load(dir, "");
  b.lines = text::Lines::of(lines);
  b.cursor_row = row;
  b.cursor_col = col;
  return b;
}

}  // namespace buffer_test
