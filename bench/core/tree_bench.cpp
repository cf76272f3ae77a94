// The workspace tree: loading the limit of 4000 entries (also through links that lead back), and the two queries that run every frame.
#include <benchmark/benchmark.h>

#include "alloc_count.hpp"
#include "bench_data.hpp"
#include "files/file_tree.hpp"

namespace {

const files::FileTree& loaded() {
  static const files::FileTree tree = files::FileTree::load(bench_core::workspace());
  return tree;
}

void BM_FileTreeLoad(benchmark::State& state, const std::filesystem::path& (*root)()) {
  const std::filesystem::path& folder = root();  // made before the timing starts
  std::size_t n = 0;
  for (auto _ : state) {
    const files::FileTree tree = files::FileTree::load(folder);
    n = tree.entries.size();
    benchmark::DoNotOptimize(n);
  }
  state.counters["entries"] = static_cast<double>(n);
}
BENCHMARK_CAPTURE(BM_FileTreeLoad, plain, &bench_core::workspace)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FileTreeLoad, link_loops, &bench_core::link_loop_workspace)->Unit(benchmark::kMillisecond);

// Queries: a common 3-character one, one that matches nothing (every path is tested), and the
// empty one (the first 200 files).
void BM_FileTreeSearch(benchmark::State& state, const char* query) {
  const files::FileTree& tree = loaded();
  std::size_t hits = 0;
  const std::size_t before = bench_core::ALLOCATED.count;
  for (auto _ : state) {
    const auto found = tree.search(query);
    hits = found.size();
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["hits"] = static_cast<double>(hits);
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(bench_core::ALLOCATED.count - before),
                                                benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_FileTreeSearch, mod, "mod")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FileTreeSearch, p3r, "p3r")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FileTreeSearch, none, "zqx")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FileTreeSearch, empty, "")->Unit(benchmark::kMicrosecond);

void BM_FileTreeVisible(benchmark::State& state) {
  files::FileTree tree = loaded();
  // Fold every other module.
  for (std::int64_t m = 0; m < state.range(0); ++m) {
    tree.collapsed.insert(bench_core::workspace() / bench_core::numbered("module_", static_cast<int>(2 * m)));
  }
  std::size_t rows = 0;
  for (auto _ : state) {
    const auto v = tree.visible();
    rows = v.size();
    benchmark::DoNotOptimize(v.data());
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_FileTreeVisible)->Arg(0)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
