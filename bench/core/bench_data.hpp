// Generated inputs for the core benchmarks, made once in a temporary folder.
#pragma once

#include <filesystem>

#include <string>

namespace bench_core {

// The prefix followed by the number.
inline std::string numbered(std::string prefix, int n) {
  prefix += std::to_string(n);
  return prefix;
}

// A workspace of 20 modules with 5 parts of 39 files each: more than the tree keeps, so a load
// ends at the entry limit.
const std::filesystem::path& workspace();

// A small workspace with 20 000 hidden files and two links back to itself: the walk meets the
// same folder about 2000 times before the entry limit ends it.
const std::filesystem::path& link_loop_workspace();

// An 8 MiB C file of about 256 000 lines.
const std::filesystem::path& big_file();

}  // namespace bench_core
