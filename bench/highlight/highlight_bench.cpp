// Highlighter start-up and highlight_lines throughput on large real files found on the system
// (C headers, the Python standard library, an npm package). Inputs that are missing are skipped.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "highlight/engine/theme_set.hpp"
#include "highlight/highlighter.hpp"
#include "text/file_io.hpp"

namespace {

namespace fs = std::filesystem;

// Splits on '\n' and drops the separators; a final line without a newline is kept, but a trailing
// newline adds no empty line. For "a\n" the second pass starts at 2, which equals the size, so
// find returns npos and nothing is pushed. "a\n\nb" gives {"a", "", "b"}.
std::vector<std::string> split(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    const auto lf = text.find('\n', start);
    if (lf == std::string::npos) {
      if (start < text.size()) lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, lf - start));
    start = lf + 1;
  }
  return lines;
}

// C headers under /usr/include, in path order, concatenated to at least `size` bytes.
std::string c_headers(std::size_t size) {
  // The headers are sorted so the concatenation is the same from run to run; folders that cannot
  // be read are skipped.
  std::vector<fs::path> headers;
  for (const auto& e : fs::recursive_directory_iterator("/usr/include", fs::directory_options::skip_permission_denied)) {
    if (e.is_regular_file() && e.path().extension() == ".h") headers.push_back(e.path());
  }
  std::sort(headers.begin(), headers.end());
  std::string out;
  for (const auto& h : headers) {
    // The size is checked before a file is added, so the text ends on a whole header and can
    // exceed `size` by up to one file; files that fail to read are left out.
    if (out.size() >= size) break;
    if (auto text = text::read_text_file(h)) out += *text;
  }
  return out;
}

// Keeps the longest readable text; on equal sizes the earlier candidate wins. If nothing can be
// read the result is empty, which run_lines reports as a missing input.
std::string largest(const std::vector<fs::path>& candidates) {
  std::string best;
  for (const auto& p : candidates) {
    if (auto text = text::read_text_file(p); text && text->size() > best.size()) best = *text;
  }
  return best;
}

// Only the top level of each python3 folder under /usr/lib is searched, not its subpackages.
std::string python_file() {
  std::vector<fs::path> files;
  for (const auto& d : fs::directory_iterator("/usr/lib")) {
    if (!d.path().filename().string().starts_with("python3")) continue;
    for (const auto& e : fs::directory_iterator(d.path())) {
      if (e.path().extension() == ".py") files.push_back(e.path());
    }
  }
  return largest(files);
}

// The largest JavaScript file of the installed npm packages that is not minified.
std::string javascript_file() {
  // Missing roots are skipped; names containing ".min." are left out to exclude minified files.
  std::vector<fs::path> files;
  for (const char* root : {"/usr/lib/node_modules", "/usr/share/nodejs"}) {
    if (!fs::exists(root)) continue;
    for (const auto& e : fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied)) {
      const auto name = e.path().filename().string();
      if (e.is_regular_file() && e.path().extension() == ".js" && name.find(".min.") == std::string::npos) {
        files.push_back(e.path());
      }
    }
  }
  return largest(files);
}

void run_lines(benchmark::State& state, const char* hint, const std::string& text) {
  if (text.empty()) {
    state.SkipWithError("input not found");
    return;
  }
  // The splitting and the highlighter lookup happen before the timed loop, so neither is part of
  // the measured time.
  const auto lines = split(text);
  const auto& h = highlight::highlighter();
  std::size_t failed = 0;
  for (auto _ : state) {
    auto out = h.highlight_lines(hint, lines, lines.size());
    // `failed` is reset on every pass, so the counter reports the last run: non-empty lines for
    // which no spans came back.
    failed = 0;
    for (std::size_t i = 0; i < out.size(); ++i) failed += out[i].empty() && !lines[i].empty() ? 1 : 0;
    benchmark::DoNotOptimize(out);
  }
  // Throughput counts the whole text, newlines included, once per iteration.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters["lines"] = static_cast<double>(lines.size());
  state.counters["failed_lines"] = static_cast<double>(failed);
}

// A new highlighter is built from the built-in grammars and theme on every iteration, so each pass
// pays the full build cost.
void BM_BuildHighlighter(benchmark::State& state) {
  for (auto _ : state) {
    auto h = highlight::make_highlighter(highlight::engine::SyntaxSet::builtin(),
                                          highlight::engine::builtin_theme_set().get("base16-ocean.dark"));
    benchmark::DoNotOptimize(h);
  }
}
BENCHMARK(BM_BuildHighlighter)->Unit(benchmark::kMillisecond);

// A fresh highlighter and its first C line: loading the C grammar and compiling what it uses.
void BM_FirstCLine(benchmark::State& state) {
  // The highlighter is made fresh on every pass, so each iteration includes loading the C grammar
  // for these two lines.
  const std::vector<std::string> lines{"#include <stdio.h>", "int main(void) { return 0; }"};
  for (auto _ : state) {
    auto h = highlight::make_highlighter(highlight::engine::SyntaxSet::builtin(),
                                          highlight::engine::builtin_theme_set().get("base16-ocean.dark"));
    benchmark::DoNotOptimize(h.highlight_lines("c", lines, lines.size()));
  }
}
BENCHMARK(BM_FirstCLine)->Unit(benchmark::kMillisecond);

void BM_CHeaders1MiB(benchmark::State& state) {
  // The static gathers the input once per process, outside any timing, and every repetition reuses
  // it.
  static const std::string text = c_headers(1 << 20);
  run_lines(state, "c", text);
}
BENCHMARK(BM_CHeaders1MiB)->Unit(benchmark::kMillisecond);

void BM_Python(benchmark::State& state) {
  static const std::string text = python_file();
  run_lines(state, "py", text);
}
BENCHMARK(BM_Python)->Unit(benchmark::kMillisecond);

void BM_JavaScript(benchmark::State& state) {
  static const std::string text = javascript_file();
  run_lines(state, "js", text);
}
BENCHMARK(BM_JavaScript)->Unit(benchmark::kMillisecond);

void BM_C8MiB(benchmark::State& state) {
  static const std::string text = c_headers(8 << 20);
  run_lines(state, "c", text);
}
// Only two iterations are run, since one pass over about 8 MiB of headers is long.
BENCHMARK(BM_C8MiB)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
