// The allocation counter that the benchmark program's operator new keeps.
#pragma once

#include <cstddef>

namespace bench_core {

struct AllocCount {
  std::size_t bytes = 0;
  std::size_t count = 0;
};

extern AllocCount ALLOCATED;

}  // namespace bench_core
