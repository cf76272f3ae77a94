// How long the start-up's font atlas takes to build, and what one frame of the program costs
// without a renderer (the frame's logic and layout, not the drawing).
#include <benchmark/benchmark.h>

#include "gui/main/pravell_app.hpp"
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
    app.tabs.push_back(gui::Tab{name, text, text, "", "", nullptr});
  }
  for (auto _ : state) {
    headless.frame(app, test_gui::keys({test_gui::press(SDLK_b), test_gui::press(SDLK_q)}));
  }
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
