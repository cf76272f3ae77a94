// The terminal program: the command line, terminal set-up, the draw-then-wait loop, tear-down.
#include <cstdio>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "app/app.hpp"
#include "app/cli.hpp"
#include "app/exit_hooks.hpp"
#include "term/input.hpp"
#include "term/output.hpp"
#include "term/raw_mode.hpp"
#include "tui/terminal.hpp"
#include "ui/draw.hpp"
#include "ui/theme.hpp"

namespace {

int write_out(std::string_view s) {
  std::fwrite(s.data(), 1, s.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

// A failing terminal operation ends the program: the terminal is given back first (best effort),
// then the error is reported.
int fail(const text::IoError& e, const term::RawMode* raw) {
  if (raw != nullptr) {
    (void)raw->leave();
    (void)term::write_all(STDOUT_FILENO, term::LEAVE_ALTERNATE_SCREEN);
    (void)term::write_all(STDOUT_FILENO, term::SHOW_CURSOR);
  }
  const std::string line = "Error: " + e.diagnostic() + "\n";
  (void)term::write_all(STDERR_FILENO, line);
  return 1;
}

int run(const std::optional<std::string>& path) {
  auto raw = term::RawMode::enter(STDIN_FILENO);
  if (!raw) return fail(raw.error(), nullptr);
  app::install_exit_hooks(*raw);
  if (auto w = term::write_all(STDOUT_FILENO, term::ENTER_ALTERNATE_SCREEN); !w) return fail(w.error(), &*raw);
  auto terminal = tui::Terminal::open(STDOUT_FILENO);
  if (!terminal) return fail(terminal.error(), &*raw);
  if (auto c = terminal->clear(); !c) return fail(c.error(), &*raw);
  auto input = term::Input::open(STDIN_FILENO);
  if (!input) return fail(input.error(), &*raw);

  app::App app = app::App::create(path);
  while (!app.should_quit) {
    if (auto d = terminal->draw([&](tui::Frame& f) { ui::draw(f, app); }); !d) return fail(d.error(), &*raw);
    // Once the user pauses, the highlighter parses ahead of the view in short slices. Not at once:
    // the frame just written reaches the screen only when this process lets the CPU go.
    if (!input->ready(ui::WARM_AFTER_MS)) {
      while (ui::warm_highlighting(app) && !input->ready()) {
      }
    }
    auto event = input->next_event();
    if (!event) return fail(event.error(), &*raw);
    if (const auto* key = std::get_if<term::KeyEvent>(&*event)) {
      if (key->kind == term::KeyKind::Press) app.handle_key(*key);
    } else if (std::holds_alternative<term::ResizeEvent>(*event)) {
      if (auto c = terminal->clear(); !c) return fail(c.error(), &*raw);
    }
  }

  if (auto r = raw->leave(); !r) return fail(r.error(), &*raw);
  terminal->output().leave_alternate_screen();
  if (auto f = terminal->output().flush(); !f) return fail(f.error(), &*raw);
  if (auto s = terminal->show_cursor(); !s) return fail(s.error(), &*raw);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const app::Command command = app::parse_command_line(args);
  if (std::holds_alternative<app::ShowHelp>(command)) return write_out(app::USAGE);
  if (std::holds_alternative<app::ShowVersion>(command)) return write_out(app::VERSION);
  return run(std::get<app::Run>(command).path);
}
