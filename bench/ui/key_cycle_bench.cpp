// One whole key press as the terminal program runs it, at the end of an 8 MiB C file in a 120x40
// terminal: App::handle_key, ui::draw, and the terminal object's diff into a counting writer.
// Up moves the cursor a line (scrolling now and then); typing adds a character to a line.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/app.hpp"
#include "bench/core/c_source.hpp"
#include "tui/terminal.hpp"
#include "ui/draw.hpp"

namespace {

constexpr std::uint16_t W = 120, H = 40;

const std::filesystem::path& big_c_file() {
  static const std::filesystem::path path = bench_core::big_c_file("pravell-bench-ui");
  return path;
}

struct Sink {
  std::size_t bytes = 0;
};

tui::Terminal open(Sink& sink) {
  term::Output out(
      [&sink](std::string_view s) -> std::expected<void, text::IoError> {
        sink.bytes += s.size();
        return {};
      },
      true);
  return tui::Terminal(std::move(out), []() -> std::expected<term::Size, text::IoError> {
    return term::Size{W, H};
  });
}

void key_cycle(benchmark::State& state) {
  const bool typing = state.range(0) != 0;
  app::App a = app::App::create(big_c_file().string());
  Sink sink;
  tui::Terminal t = open(sink);
  auto frame = [&] { (void)t.draw([&](tui::Frame& f) { ui::draw(f, a); }); };
  frame();
  a.handle_key(term::KeyEvent::key(term::KeyCode::End, term::KeyModifiers::control));
  frame();
  const term::KeyEvent up = term::KeyEvent::key(term::KeyCode::Up);
  const term::KeyEvent down = term::KeyEvent::key(term::KeyCode::Down);
  const term::KeyEvent x = term::KeyEvent::character(U'x');
  const term::KeyEvent back = term::KeyEvent::key(term::KeyCode::Backspace);
  sink = {};
  std::size_t n = 0;
  for (auto _ : state) {
    // Up 60 times then Down 60 times, so the view scrolls both ways; typing alternates runs of
    // 40 characters and 40 erasures in one line.
    if (typing) {
      a.handle_key((n / 40) % 2 == 0 ? x : back);
    } else {
      a.handle_key((n / 60) % 2 == 0 ? up : down);
    }
    ++n;
    frame();
  }
  state.counters["bytes/key"] = benchmark::Counter(static_cast<double>(sink.bytes) / static_cast<double>(n));
  state.SetLabel(typing ? "typing" : "Up/Down");
}

BENCHMARK(key_cycle)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
