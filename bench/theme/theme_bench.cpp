// Cost of taking the editor theme out of the built-in set, and of resolving a style per token.
#include <benchmark/benchmark.h>

#include <string_view>
#include <vector>

#include "embed/blob.hpp"
#include "highlight/engine/theme_set.hpp"

namespace embed {
// The embedded theme files, searched by file name in the inflate and parse benchmarks.
std::span<const Blob> theme_blobs();
}

namespace {

using highlight::engine::builtin_theme_set;
using highlight::engine::Theme;

// Key into the built-in set; the blob lookups use the same name with .tmTheme appended.
constexpr std::string_view EDITOR_THEME = "base16-ocean.dark";

void BM_TakeEditorTheme(benchmark::State& state) {
  for (auto _ : state) {
    // builtin_theme_set() is called inside the loop, so its cost is counted in every lookup.
    auto theme = builtin_theme_set().get(EDITOR_THEME);
    benchmark::DoNotOptimize(theme);
  }
}
BENCHMARK(BM_TakeEditorTheme)->Unit(benchmark::kMicrosecond);

void BM_InflateEditorTheme(benchmark::State& state) {
  const embed::Blob* blob = embed::find(embed::theme_blobs(), "base16-ocean.dark.tmTheme");
  for (auto _ : state) {
    // Decompression alone, redone from the same blob each iteration.
    auto text = embed::inflate(*blob);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_InflateEditorTheme)->Unit(benchmark::kMicrosecond);

void BM_ParseEditorTheme(benchmark::State& state) {
  // Inflated once before timing, so the loop measures parse_tmtheme alone.
  const std::string text = embed::inflate(*embed::find(embed::theme_blobs(), "base16-ocean.dark.tmTheme"));
  for (auto _ : state) {
    auto theme = highlight::engine::parse_tmtheme(text);
    benchmark::DoNotOptimize(theme);
  }
}
BENCHMARK(BM_ParseEditorTheme)->Unit(benchmark::kMicrosecond);

void BM_TakeEveryTheme(benchmark::State& state) {
  // Set and keys are taken once; the loop times get for every key in turn.
  const auto set = builtin_theme_set();
  const auto keys = set.keys();
  for (auto _ : state) {
    for (std::string_view key : keys) {
      auto theme = set.get(key);
      benchmark::DoNotOptimize(theme);
    }
  }
}
BENCHMARK(BM_TakeEveryTheme)->Unit(benchmark::kMicrosecond);

// Scope stacks as a C, Python, HTML and Markdown grammar give them, shallow to deep.
const std::vector<std::vector<std::string_view>> STACKS = {
    {"source.c"},
    {"source.c", "keyword.control.c"},
    {"source.c", "comment.line.double-slash.c"},
    {"source.c", "meta.function.c", "entity.name.function.c"},
    {"source.c", "meta.function.c", "meta.block.c", "string.quoted.double.c", "constant.character.escape.c"},
    {"source.python", "meta.function.python", "meta.function.parameters.python", "variable.parameter.function.python"},
    {"source.python", "string.quoted.double.python", "punctuation.definition.string.begin.python"},
    {"text.html.basic", "meta.tag.block.any.html", "entity.other.attribute-name.class.html"},
    {"text.html.basic", "source.js.embedded.html", "meta.function.js", "meta.block.js", "variable.other.readwrite.js"},
    {"text.html.markdown", "meta.paragraph.markdown", "markup.bold.markdown", "punctuation.definition.bold.markdown"},
    {"text.html.markdown", "markup.heading.1.markdown", "punctuation.definition.heading.begin.markdown"},
};

void BM_StyleFor(benchmark::State& state) {
  // Looked up and copied out once, before timing.
  const Theme theme = *builtin_theme_set().get(EDITOR_THEME);
  // range(0) indexes STACKS: DenseRange below registers one run per stack, 0 through 10 for the 11
  // stacks.
  const auto& stack = STACKS[static_cast<std::size_t>(state.range(0))];
  for (auto _ : state) {
    auto style = theme.style_for(stack);
    benchmark::DoNotOptimize(style);
  }
  // The label names the depth and innermost scope, e.g. "1 scopes, top source.c" for run 0.
  state.SetLabel(std::to_string(stack.size()) + " scopes, top " + std::string(stack.back()));
}
BENCHMARK(BM_StyleFor)->DenseRange(0, static_cast<int>(STACKS.size()) - 1);

void BM_StyleForMix(benchmark::State& state) {
  const Theme theme = *builtin_theme_set().get(EDITOR_THEME);
  for (auto _ : state) {
    for (const auto& stack : STACKS) {
      auto style = theme.style_for(stack);
      benchmark::DoNotOptimize(style);
    }
  }
  // Items are stacks resolved, 11 per iteration.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(STACKS.size()));
}
BENCHMARK(BM_StyleForMix);

}  // namespace

BENCHMARK_MAIN();
