// What one terminal frame costs the highlighter at the end of the 8 MiB C file: the visible
// window with checkpoints kept from the frame before, unchanged and after an edit, and the parts
// of that cost (checking the checkpoints, starting a line highlighter).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "../core/c_source.hpp"
#include "highlight/highlighter.hpp"
#include "highlight/line_highlighter.hpp"
#include "text/file_io.hpp"

namespace {

// Rows in the visible window; the window benchmarks highlight the last WINDOW lines of the file.
constexpr std::size_t WINDOW = 38;

// Built once per process: writes the generated C file to a temp path, reads it back, deletes it
// and splits it at newlines, dropping them; a failed read leaves the loop unrun and the Lines
// empty.
const text::Lines& big_c() {
  static const text::Lines lines = [] {
    const auto path = std::filesystem::temp_directory_path() / "pravell_window_bench.c";
    bench_core::write_c_source(path);
    const auto text = text::read_text_file(path);
    std::filesystem::remove(path);
    text::Lines::Builder b;
    std::size_t start = 0;
    while (text && start < text->size()) {
      std::size_t lf = text->find('\n', start);
      // A last line without a newline runs to the end; a trailing newline adds no empty line,
      // since start then equals the size.
      if (lf == std::string::npos) lf = text->size();
      b.add(std::string_view(*text).substr(start, lf - start));
      start = lf + 1;
    }
    return b.finish();
  }();
  return lines;
}

void BM_WindowAtEndUnchanged(benchmark::State& state) {
  const auto& h = highlight::highlighter();
  const text::Lines& lines = big_c();
  const std::size_t first = lines.size() - WINDOW;
  // Untimed first call, so every timed call finds the checkpoints this one kept.
  h.highlight_range("c", lines, first, lines.size());
  for (auto _ : state) benchmark::DoNotOptimize(h.highlight_range("c", lines, first, lines.size()));
}
BENCHMARK(BM_WindowAtEndUnchanged)->Unit(benchmark::kMicrosecond);

void BM_WindowAtEndAfterEdit(benchmark::State& state) {
  const auto& h = highlight::highlighter();
  text::Lines lines = big_c();
  const std::size_t first = lines.size() - WINDOW;
  h.highlight_range("c", lines, first, lines.size());
  // The loop sets this second-to-last line alternately to original + "x" and back, so each
  // iteration is an edit inside the window.
  const std::string original = lines[lines.size() - 2].str();
  bool typed = false;
  for (auto _ : state) {
    lines.set(lines.size() - 2, typed ? original : original + "x");
    typed = !typed;
    benchmark::DoNotOptimize(h.highlight_range("c", lines, first, lines.size()));
  }
}
BENCHMARK(BM_WindowAtEndAfterEdit)->Unit(benchmark::kMicrosecond);

void BM_CheckpointCheck(benchmark::State& state) {
  const text::Lines& lines = big_c();
  highlight::SeenLines seen;
  // Seeded before timing, so each iteration compares against an unchanged copy and then records it
  // again.
  highlight::remember(seen, lines);
  for (auto _ : state) {
    benchmark::DoNotOptimize(highlight::common_prefix(seen, lines));
    highlight::remember(seen, lines);
    benchmark::DoNotOptimize(seen.chunks.data());
  }
}
BENCHMARK(BM_CheckpointCheck)->Unit(benchmark::kMicrosecond);

void BM_NewLineHighlighter(benchmark::State& state) {
  const auto& h = highlight::highlighter();
  const std::size_t c = h.choose_grammar("c");
  for (auto _ : state) {
    highlight::LineHighlighter lh(h.syntax_set, c, h.theme);
    benchmark::DoNotOptimize(lh.state());
  }
}
BENCHMARK(BM_NewLineHighlighter)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
