// Resident memory of the buffer holding a big document with a history: opens the file, makes 40
// separate edits at its end (40 undo steps) and prints the peak and current resident set, then
// undoes and redoes every step and says whether the text came back exactly each way.
//
//   bench_buffer_memory [FILE] [EDITS]
//
// Without FILE, an 8 MiB C file is generated in the temporary folder first.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "buffer/buffer.hpp"
#include "c_source.hpp"

namespace {

// A field of /proc/self/status in KiB, or -1.
long status_kib(const std::string& field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(field + ":", 0) == 0) return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path path;
  if (argc > 1) {
    path = argv[1];
  } else {
    path = std::filesystem::temp_directory_path() / "pravell-bench-big.c";
    bench_core::write_c_source(path);
  }
  const int edits = argc > 2 ? std::atoi(argv[2]) : 40;
  const long before = status_kib("VmHWM");

  auto b = buffer::Buffer::from_path(path);
  if (!b) {
    std::fprintf(stderr, "%s\n", b.error().text().c_str());
    return 1;
  }
  const long loaded = status_kib("VmHWM");
  const text::Lines original = b->lines;
  b->document_end();
  for (int i = 0; i < edits; ++i) {
    b->insert_char(U'x');
    b->move_cursor(0, 0);  // ends the typing run, so each character is an undo step of its own
  }
  std::printf("lines %zu, undo steps %zu\n", b->lines.size(), b->undo_stack.size());
  std::printf("peak RSS before opening %.1f MiB, after opening %.1f MiB, after the edits %.1f MiB\n",
              static_cast<double>(before) / 1024, static_cast<double>(loaded) / 1024,
              static_cast<double>(status_kib("VmHWM")) / 1024);
  std::printf("current RSS %.1f MiB\n", static_cast<double>(status_kib("VmRSS")) / 1024);
  const text::Lines edited = b->lines;
  while (b->undo()) {
  }
  const bool undone = b->lines == original;
  while (b->redo()) {
  }
  std::printf("undo all restores the file: %s; redo all restores the edits: %s\n", undone ? "yes" : "NO",
              b->lines == edited ? "yes" : "NO");
  if (argc <= 1) std::filesystem::remove(path);
  return 0;
}
