// One headless frame (logic and layout, no drawing) with a workspace of 4000 entries: the explorer
// alone, and the explorer with the quick-open window searching the whole tree.
#include <benchmark/benchmark.h>

#include <fstream>

#include "gui/main/pravell_app.hpp"
#include "tests/gui/harness.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

// 40 folders of 99 files each: 4000 entries, the tree's limit.
struct Workspace {
  test_support::TempDir dir;
  Workspace() {
    for (int f = 0; f < 40; ++f) {
      const auto folder = dir.path / ("folder_" + std::to_string(f));
      std::filesystem::create_directory(folder);
      for (int i = 0; i < 99; ++i) std::ofstream(folder / ("source_file_" + std::to_string(i) + ".cpp")) << "x";
    }
  }
};

void BM_ExplorerFrame(benchmark::State& state) {
  Workspace ws;
  test_gui::Headless headless;
  gui::PravellApp app;
  app.tree = files::FileTree::load(ws.dir.path);
  state.counters["entries"] = static_cast<double>(app.tree->entries.size());
  for (auto _ : state) headless.frame(app);
}
BENCHMARK(BM_ExplorerFrame)->Unit(benchmark::kMicrosecond);

void BM_QuickOpenFrame(benchmark::State& state, const char* query) {
  Workspace ws;
  test_gui::Headless headless;
  gui::PravellApp app;
  app.tree = files::FileTree::load(ws.dir.path);
  for (auto _ : state) {
    app.quick_open_state = gui::QuickOpenState{query, 0, false};
    headless.frame(app);
  }
}
BENCHMARK_CAPTURE(BM_QuickOpenFrame, empty_query, "")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_QuickOpenFrame, query_sf9cpp, "sf9cpp")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_QuickOpenFrame, no_match, "zzzz")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
