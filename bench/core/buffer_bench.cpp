// The text buffer on an 8 MiB C file: loading it, the first typed character of a run at its end
// (which opens an undo step), and an undo and redo.
#include <benchmark/benchmark.h>

#include "alloc_count.hpp"
#include "bench_data.hpp"
#include "buffer/buffer.hpp"

namespace {

void BM_BufferFromPath(benchmark::State& state) {
  const auto& path = bench_core::big_file();
  std::size_t lines = 0;
  for (auto _ : state) {
    auto b = buffer::Buffer::from_path(path);
    lines = b->lines.size();
    benchmark::DoNotOptimize(lines);
  }
  state.counters["lines"] = static_cast<double>(lines);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * (8 << 20));
}
BENCHMARK(BM_BufferFromPath)->Unit(benchmark::kMillisecond);

void BM_FirstTypedCharacter(benchmark::State& state) {
  buffer::Buffer b = buffer::Buffer::from_path(bench_core::big_file()).value();
  b.document_end();
  std::size_t bytes = 0, allocs = 0;
  for (auto _ : state) {
    const bench_core::AllocCount before = bench_core::ALLOCATED;
    b.insert_char('x');
    bytes += bench_core::ALLOCATED.bytes - before.bytes;
    allocs += bench_core::ALLOCATED.count - before.count;
    state.PauseTiming();
    // Back to the same document and an empty history; the undo also ends the run, so the next
    // character opens a step again.
    b.undo();
    b.redo_stack.clear();
    state.ResumeTiming();
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["snapshot_bytes"] = static_cast<double>(bytes) / n;
  state.counters["allocs"] = static_cast<double>(allocs) / n;
  state.counters["lines"] = static_cast<double>(b.lines.size());
}
BENCHMARK(BM_FirstTypedCharacter)->Unit(benchmark::kMillisecond);

// What a frame reads (60 lines at the end, by index) and what find reads (every line by index).
void BM_ReadLines(benchmark::State& state) {
  const buffer::Buffer b = buffer::Buffer::from_path(bench_core::big_file()).value();
  const std::size_t n = b.lines.size();
  const std::size_t count = state.range(0) == 0 ? n : static_cast<std::size_t>(state.range(0));
  for (auto _ : state) {
    std::size_t bytes = 0;
    for (std::size_t r = n - count; r < n; ++r) bytes += b.lines[r].size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["lines"] = static_cast<double>(count);
}
BENCHMARK(BM_ReadLines)->Arg(60)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_UndoRedo(benchmark::State& state) {
  buffer::Buffer b = buffer::Buffer::from_path(bench_core::big_file()).value();
  b.insert_char('x');
  for (auto _ : state) {
    b.undo();
    b.redo();
  }
}
BENCHMARK(BM_UndoRedo)->Unit(benchmark::kMicrosecond);

}  // namespace
