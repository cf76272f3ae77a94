// Writes the 8 MiB C file of the buffer benchmarks to a path, for timing the programs on it:
//   bench_write_c_file FILE
#include <cstdio>

#include "c_source.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
    return 2;
  }
  bench_core::write_c_source(argv[1]);
  return 0;
}
