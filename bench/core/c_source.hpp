// A generated C source file of a given size, for measuring the buffer on big documents.
#pragma once

#include <cstddef>
#include <filesystem>

namespace bench_core {

// About 8 MiB and 256 000 lines, like the big C file the editor is compared on.
inline constexpr std::size_t BIG_C_BYTES = 8u << 20;

// Writes functions of C-like text, each one varied by its number, until `bytes` are written
// (a little less: the file ends at a line end).
void write_c_source(const std::filesystem::path& path, std::size_t bytes = BIG_C_BYTES);

// The big file in the system's temporary folder under `folder`, written on first use and kept
// for later runs.
std::filesystem::path big_c_file(const std::filesystem::path& folder);

}  // namespace bench_core
