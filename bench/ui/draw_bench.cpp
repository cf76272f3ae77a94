// Time of one whole terminal frame (ui::draw into a grid) on an 8 MiB C file, at its top and at its
// end, for a small and a large terminal (after the first frame there, which parses down to it).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "app/app.hpp"
#include "bench/core/c_source.hpp"
#include "tui/frame.hpp"
#include "tui/grid.hpp"
#include "ui/draw.hpp"

namespace {

const std::filesystem::path& big_c_file() {
  static const std::filesystem::path path = bench_core::big_c_file("pravell-bench-ui");
  return path;
}

void draw_frame(benchmark::State& state) {
  const auto width = static_cast<std::uint16_t>(state.range(0));
  const auto height = static_cast<std::uint16_t>(state.range(1));
  const bool at_end = state.range(2) != 0;
  app::App a = app::App::create(big_c_file().string());
  buffer::Buffer& b = a.buffers.at(0);
  if (at_end) b.document_end();
  tui::Grid grid(width, height);
  {
    // The first frame at a place parses the document down to it; the figure is the frames after.
    tui::Frame warm{grid.area(), grid, std::nullopt};
    ui::draw(warm, a);
  }
  for (auto _ : state) {
    grid.reset();
    tui::Frame frame{grid.area(), grid, std::nullopt};
    ui::draw(frame, a);
    benchmark::DoNotOptimize(grid.cells().data());
  }
  state.SetLabel(at_end ? "end of file" : "top of file");
}

BENCHMARK(draw_frame)
    ->Args({80, 24, 0})
    ->Args({200, 60, 0})
    ->Args({80, 24, 1})
    ->Args({200, 60, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
