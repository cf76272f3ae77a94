// How long the start-up's font atlas takes to build, and what one frame of the program costs
// without a renderer (the frame's logic and layout, not the drawing).
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>

#include "bench/core/c_source.hpp"
#include "gui/main/pravell_app.hpp"
#include "tests/support/temp_dir.hpp"
#include "tests/gui/harness.hpp"

namespace {

void BM_FontAtlas(benchmark::State& state) {
  for (auto _ : state) {
    ImFontAtlas atlas;
    gui::shell::install_fonts(atlas);
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    atlas.GetTexDataAsRGBA32(&pixels, &w, &h);
    benchmark::DoNotOptimize(pixels);
    state.counters["atlas_w"] = w;
    state.counters["atlas_h"] = h;
  }
}
BENCHMARK(BM_FontAtlas)->Unit(benchmark::kMillisecond);

// A frame with 20 open tabs of 100 KiB each and Ctrl+B pressed (the modified test runs per tab).
void BM_Frame(benchmark::State& state) {
  test_gui::Headless headless;
  gui::PravellApp app;
  for (int i = 0; i < 20; ++i) {
    std::string text(100 * 1024, 'x');
    std::string name = "f";
    name += std::to_string(i);
    app.tabs.push_back(gui::Tab{name, text, text, "", "", nullptr, {}});
  }
  for (auto _ : state) {
    headless.frame(app, test_gui::keys({test_gui::press(SDLK_b), test_gui::press(SDLK_q)}));
  }
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

// The editor area on a C document of the given KiB (about 100 KiB, and the 8 MiB limit), the
// cursor in its middle: a frame without input
// (the cached layout is reused), and a frame with one typed character (the document is highlighted
// and laid out again).
struct EditorBench {
  test_gui::Headless headless;
  test_support::TempDir dir;
  gui::PravellApp app;

  explicit EditorBench(std::size_t kib) {
    const auto path = dir.path / "doc.c";
    bench_core::write_c_source(path, kib * 1024);
    app.open_path(path);
    headless.frame(app);
    app.editor_focused = true;
    const std::size_t middle = app.tabs[0].text.find('\n', app.tabs[0].text.size() / 2) + 1;
    app.tabs[0].edit.selection = {middle, middle};
    headless.frame(app);
  }
};

void BM_EditorIdleFrame(benchmark::State& state) {
  EditorBench bench(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) bench.headless.frame(bench.app);
  state.counters["bytes"] = static_cast<double>(bench.app.tabs[0].text.size());
}
BENCHMARK(BM_EditorIdleFrame)->Arg(100)->Arg(8192)->Unit(benchmark::kMicrosecond);

void BM_EditorTypingFrame(benchmark::State& state) {
  EditorBench bench(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    gui::shell::FrameInput input;
    input.text = "x";
    bench.headless.frame(bench.app, std::move(input));
  }
  state.counters["bytes"] = static_cast<double>(bench.app.tabs[0].text.size());
}
BENCHMARK(BM_EditorTypingFrame)->Arg(100)->Arg(8192)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
