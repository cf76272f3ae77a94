// How long the start-up's font atlas takes to build, and what one frame of the program costs
// without a renderer (the frame's logic and layout, not the drawing).
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <iterator>

#include "bench/core/c_source.hpp"
#include "bench/gui/minified_js.hpp"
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

// The documents of the editor frames: C of about 100 KiB and of 8 MiB (the size limit), and a
// minified JavaScript library of 99 KB with lines up to 32 KB.
enum class Doc { c_100k, c_8m, minified_js };

std::filesystem::path write_doc(const std::filesystem::path& dir, Doc doc) {
  if (doc == Doc::minified_js) {
    const auto path = dir / "library.min.js";
    std::ofstream(path, std::ios::binary) << bench_gui::minified_library();
    return path;
  }
  const auto path = dir / "doc.c";
  bench_core::write_c_source(path, doc == Doc::c_8m ? bench_core::BIG_C_BYTES : 100 * 1024);
  return path;
}

// Frames until the colours of the whole document are known (the parse runs in slices, one per
// frame); returns how many it took.
int settle(test_gui::Headless& headless, gui::PravellApp& app) {
  int frames = 1;
  while (headless.frame(app).wants_frame) ++frames;
  return frames;
}

// The document open and coloured throughout, the editor focused with the cursor in its middle.
struct EditorBench {
  test_gui::Headless headless;
  test_support::TempDir dir;
  gui::PravellApp app;

  explicit EditorBench(Doc doc) {
    app.open_path(write_doc(dir.path, doc));
    settle(headless, app);
    app.editor_focused = true;
    const std::string& text = app.tabs[0].text;
    const std::size_t middle = doc == Doc::minified_js ? text.size() / 2 : text.find('\n', text.size() / 2) + 1;
    app.tabs[0].edit.selection = {middle, middle};
    settle(headless, app);
  }
  void counters(benchmark::State& state) const {
    state.counters["bytes"] = static_cast<double>(app.tabs[0].text.size());
  }
};

// Opening: reading the file and the first frame, which shows the text (coloured where the first
// slice of the parse got to). The colours of the rest come in the frames after; how many frames
// and how long that takes is counted once.
void BM_EditorOpen(benchmark::State& state, Doc doc) {
  test_gui::Headless headless;
  test_support::TempDir dir;
  const auto path = write_doc(dir.path, doc);
  for (auto _ : state) {
    gui::PravellApp app;
    app.open_path(path);
    headless.frame(app);
  }
  gui::PravellApp app;
  app.open_path(path);
  const auto start = std::chrono::steady_clock::now();
  state.counters["frames_to_colour_all"] = settle(headless, app);
  state.counters["ms_to_colour_all"] =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
BENCHMARK_CAPTURE(BM_EditorOpen, c_8m, Doc::c_8m)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_EditorOpen, minified_js, Doc::minified_js)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_EditorIdleFrame(benchmark::State& state, Doc doc) {
  EditorBench bench(doc);
  for (auto _ : state) bench.headless.frame(bench.app);
  bench.counters(state);
}
BENCHMARK_CAPTURE(BM_EditorIdleFrame, c_100k, Doc::c_100k)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EditorIdleFrame, c_8m, Doc::c_8m)->Unit(benchmark::kMicrosecond);

// One typed character per frame.
void BM_EditorTypingFrame(benchmark::State& state, Doc doc) {
  EditorBench bench(doc);
  for (auto _ : state) {
    gui::shell::FrameInput input;
    input.text = "x";
    bench.headless.frame(bench.app, std::move(input));
  }
  bench.counters(state);
}
BENCHMARK_CAPTURE(BM_EditorTypingFrame, c_100k, Doc::c_100k)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EditorTypingFrame, c_8m, Doc::c_8m)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EditorTypingFrame, minified_js, Doc::minified_js)->Unit(benchmark::kMillisecond);

// A frame with one key: the cursor one line down or up, or the view a page down or up (in turn,
// so that the cursor stays in the middle of the document).
void key_frames(benchmark::State& state, Doc doc, SDL_Keycode forth, SDL_Keycode back) {
  EditorBench bench(doc);
  bool forwards = true;
  for (auto _ : state) {
    bench.headless.frame(bench.app, test_gui::keys({test_gui::press(forwards ? forth : back, KMOD_NONE)}));
    forwards = !forwards;
  }
  bench.counters(state);
}
void BM_EditorCaretFrame(benchmark::State& state, Doc doc) { key_frames(state, doc, SDLK_DOWN, SDLK_UP); }
void BM_EditorPageFrame(benchmark::State& state, Doc doc) { key_frames(state, doc, SDLK_PAGEDOWN, SDLK_PAGEUP); }
BENCHMARK_CAPTURE(BM_EditorCaretFrame, c_8m, Doc::c_8m)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EditorPageFrame, c_8m, Doc::c_8m)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EditorCaretFrame, minified_js, Doc::minified_js)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
