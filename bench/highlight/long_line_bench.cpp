// Highlighting speed on long lines against the same text broken into lines, and the engine's
// throughput on the 8 MiB C file. Bytes per second is the figure to compare: a long line should
// go about as fast as its text split into lines, and every size of the JSON series alike.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../core/c_source.hpp"
#include "highlight/highlighter.hpp"
#include "highlight/line_highlighter.hpp"
#include "long_line_source.hpp"
#include "text/file_io.hpp"

namespace {

using bench_highlight::joined;

std::vector<std::string> split_after(const std::string& text, char c) {
  std::vector<std::string> lines(1);
  for (char ch : text) {
    lines.back() += ch;
    if (ch == c) lines.emplace_back();
  }
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

// Highlights the lines as one document from its start, as the programs do.
void run(benchmark::State& state, const char* hint, const std::vector<std::string>& lines) {
  const auto& h = highlight::highlighter();
  const std::size_t grammar = h.choose_grammar(hint);
  std::size_t bytes = 0;
  for (const auto& l : lines) bytes += l.size();
  std::size_t failed = 0;
  std::vector<highlight::StyledSpan> out;
  for (auto _ : state) {
    highlight::LineHighlighter lh(h.syntax_set, grammar, h.theme);
    failed = 0;
    for (const auto& l : lines) {
      out.clear();
      failed += lh.highlight(l, out) ? 0 : 1;
      benchmark::DoNotOptimize(out);
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["lines"] = static_cast<double>(lines.size());
  state.counters["failed_lines"] = static_cast<double>(failed);
}

void BM_JsonOneLine(benchmark::State& state) {
  run(state, "json", {bench_highlight::json_pairs_line(static_cast<std::size_t>(state.range(0)))});
}
BENCHMARK(BM_JsonOneLine)->Arg(10'000)->Arg(20'000)->Arg(40'000)->Arg(80'000)->Unit(benchmark::kMillisecond);

void BM_JsonSplit(benchmark::State& state) {
  run(state, "json", split_after(bench_highlight::json_pairs_line(static_cast<std::size_t>(state.range(0))), ','));
}
BENCHMARK(BM_JsonSplit)->Arg(80'000)->Unit(benchmark::kMillisecond);

void BM_MinifiedOneLine(benchmark::State& state) {
  run(state, "js", {joined(bench_highlight::minified_statements(static_cast<std::size_t>(state.range(0))))});
}
BENCHMARK(BM_MinifiedOneLine)->Arg(32'000)->Arg(65'000)->Unit(benchmark::kMillisecond);

void BM_MinifiedSplit(benchmark::State& state) {
  run(state, "js", bench_highlight::minified_statements(static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(BM_MinifiedSplit)->Arg(32'000)->Arg(65'000)->Unit(benchmark::kMillisecond);

// A character typed in the middle of a 65 000-byte minified line, then taken back: each
// iteration parses the line again from the state before it, as a key press does.
void BM_TypeInMinifiedLine(benchmark::State& state) {
  const auto& h = highlight::highlighter();
  std::string line = joined(bench_highlight::minified_statements(65'000)).substr(0, 65'000);
  const std::size_t middle = line.size() / 2;
  highlight::LineHighlighter lh(h.syntax_set, h.choose_grammar("js"), h.theme);
  const auto start = lh.state();
  std::vector<highlight::StyledSpan> out;
  bool typed = false;
  for (auto _ : state) {
    if (typed) {
      line.erase(middle, 1);
    } else {
      line.insert(middle, 1, 'x');
    }
    typed = !typed;
    lh.set_state(start);
    out.clear();
    if (!lh.highlight(line, out)) state.SkipWithError("the line failed");
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_TypeInMinifiedLine)->Unit(benchmark::kMillisecond);

void BM_C8MiB(benchmark::State& state) {
  static const std::vector<std::string> lines = [] {
    const auto path = std::filesystem::temp_directory_path() / "pravell_long_line_bench.c";
    bench_core::write_c_source(path);
    auto text = text::read_text_file(path);
    std::filesystem::remove(path);
    return text ? split_after(*text, '\n') : std::vector<std::string>{};
  }();
  run(state, "c", lines);
}
BENCHMARK(BM_C8MiB)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
