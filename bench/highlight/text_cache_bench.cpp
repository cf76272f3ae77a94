// What a typed character costs whole-text highlighting (the graphical editor's call) in the
// 8 MiB C file: a character inserted in the middle, then taken out again, each call resumed from
// the one before.
#include <benchmark/benchmark.h>

#include "../core/c_source.hpp"
#include "highlight/highlighter.hpp"
#include "text/file_io.hpp"

namespace {

void BM_TextEditInTheMiddle(benchmark::State& state) {
  const auto text = text::read_text_file(bench_core::big_c_file("pravell-bench-highlight"));
  std::string doc = text ? *text : std::string();
  const auto& h = highlight::highlighter();
  benchmark::DoNotOptimize(h.highlight_text("c", doc));  // the first call parses everything
  const std::size_t at = doc.find('\n', doc.size() / 2) + 5;
  bool inserted = false;
  for (auto _ : state) {
    if (inserted) {
      doc.erase(at, 1);
    } else {
      doc.insert(at, 1, 'x');
    }
    inserted = !inserted;
    benchmark::DoNotOptimize(h.highlight_text("c", doc));
  }
}
BENCHMARK(BM_TextEditInTheMiddle)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
