// Drawing a 200x60 frame through the terminal object into a counting writer: a frame equal to the
// previous one, and one where every cell changed. Reports time per frame and bytes written.
#include <benchmark/benchmark.h>

#include <string>

#include "tui/paragraph.hpp"
#include "tui/terminal.hpp"

namespace {

constexpr std::uint16_t W = 200, H = 60;

struct Counter {
  std::size_t bytes = 0;
  std::size_t writes = 0;
};

tui::Terminal open(Counter& c) {
  term::Output out(
      [&c](std::string_view s) -> std::expected<void, text::IoError> {
        c.bytes += s.size();
        ++c.writes;
        return {};
      },
      true);
  return tui::Terminal(std::move(out), []() -> std::expected<term::Size, text::IoError> {
    return term::Size{W, H};
  });
}

// Something like an editor screen: a background, and on each row a gutter and a few coloured
// pieces of code. `variant` changes every character and every colour.
void draw_editor(tui::Frame& f, int variant) {
  using tui::Color;
  const Color bg = variant ? Color::rgb(43, 48, 59) : Color::rgb(30, 34, 43);
  f.grid.paint(f.area, tui::Style::with_bg(bg));
  const char letter = variant ? 'x' : 'y';
  const std::string word(9, letter);
  tui::Paragraph p;
  p.style = tui::Style::with_bg(bg);
  for (std::uint16_t row = 0; row < H; ++row) {
    tui::Line line;
    line.spans.push_back({std::string(5, variant ? '1' : '2'), tui::Style::colors(Color::rgb(110, 120, 140), bg)});
    for (int k = 0; k < 19; ++k) {
      const auto shade = static_cast<std::uint8_t>(40 * (k % 5) + variant);
      line.spans.push_back({word + (variant ? '.' : ','), tui::Style::with_fg(Color::rgb(shade, 180, 200))});
    }
    p.lines.push_back(std::move(line));
  }
  p.render(f.area, f.grid);
  f.set_cursor(tui::Position{10, 5});
}

void BM_UnchangedFrame(benchmark::State& state) {
  Counter c;
  tui::Terminal t = open(c);
  (void)t.draw([](tui::Frame& f) { draw_editor(f, 0); });
  c = {};
  for (auto _ : state) {
    auto r = t.draw([](tui::Frame& f) { draw_editor(f, 0); });
    benchmark::DoNotOptimize(r);
  }
  state.counters["bytes_per_frame"] = static_cast<double>(c.bytes) / state.iterations();
  state.counters["writes_per_frame"] = static_cast<double>(c.writes) / state.iterations();
}
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMicrosecond);

void BM_EveryCellChanged(benchmark::State& state) {
  Counter c;
  tui::Terminal t = open(c);
  (void)t.draw([](tui::Frame& f) { draw_editor(f, 0); });
  c = {};
  int variant = 1;
  for (auto _ : state) {
    auto r = t.draw([variant](tui::Frame& f) { draw_editor(f, variant); });
    benchmark::DoNotOptimize(r);
    variant ^= 1;
  }
  state.counters["bytes_per_frame"] = static_cast<double>(c.bytes) / state.iterations();
  state.counters["writes_per_frame"] = static_cast<double>(c.writes) / state.iterations();
}
BENCHMARK(BM_EveryCellChanged)->Unit(benchmark::kMicrosecond);

// The diff and output alone, with grids already filled: the cost the terminal object adds.
void BM_DiffOnlyUnchanged(benchmark::State& state) {
  Counter c;
  tui::Terminal t = open(c);
  (void)t.draw([](tui::Frame& f) { f.grid.paint(f.area, tui::Style::with_bg(tui::Color::rgb(1, 2, 3))); });
  for (auto _ : state) {
    auto r = t.draw([](tui::Frame& f) { f.grid.paint(f.area, tui::Style::with_bg(tui::Color::rgb(1, 2, 3))); });
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_DiffOnlyUnchanged)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
