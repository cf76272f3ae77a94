// Benchmarks of the core library. Every allocation is counted, so that a benchmark can report the
// bytes one operation allocates.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "alloc_count.hpp"

namespace bench_core {

AllocCount ALLOCATED;

}  // namespace bench_core

void* operator new(std::size_t size) {
  bench_core::ALLOCATED.bytes += size;
  ++bench_core::ALLOCATED.count;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

BENCHMARK_MAIN();
