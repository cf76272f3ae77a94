// Whole-program timing of the first highlighter() call of a process: loading the grammar index
// and taking the theme out of the theme set. Prints milliseconds.
#include <chrono>
#include <cstdio>

#include "highlight/highlighter.hpp"

int main() {
  const auto t0 = std::chrono::steady_clock::now();
  const auto& h = highlight::highlighter();
  const auto t1 = std::chrono::steady_clock::now();
  std::printf("highlighter() first call: %.3f ms (%zu grammars)\n",
              std::chrono::duration<double, std::milli>(t1 - t0).count(), h.syntax_set.size());
  return 0;
}
