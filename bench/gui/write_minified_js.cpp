// Writes the generated minified JavaScript library to the path given, for the whole-program runs.
#include <fstream>
#include <iostream>

#include "bench/gui/minified_js.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: bench_write_minified_js PATH\n";
    return 2;
  }
  std::ofstream(argv[1], std::ios::binary) << bench_gui::minified_library();
  return 0;
}
