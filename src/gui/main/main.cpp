// pravell-gui: the command line, the pre-flight of the client libraries, then the window.
#include <csignal>
#include <cstdio>
#include <string_view>
#include <vector>

#include "gui/main/command_line.hpp"
#include "gui/main/creation.hpp"
#include "gui/main/fault.hpp"
#include "gui/main/preflight.hpp"
#include "gui/shell/run.hpp"

namespace {

// A closed or full output must not crash the program; the status is decided by the caller.
void write(std::FILE* out, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), out);
  std::fflush(out);
}

}  // namespace

int main(int argc, char** argv) {
  std::signal(SIGPIPE, SIG_IGN);  // a closed output gives a failed write, not a killed process
  gui::install_fault_hook();
  std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  gui::CommandLine line = gui::parse_command_line(args);
  if (line.action == gui::CommandLine::Action::usage) {
    write(stdout, gui::USAGE_TEXT);
    return 0;
  }
  if (line.action == gui::CommandLine::Action::version) {
    write(stdout, gui::VERSION_TEXT);
    return 0;
  }

  const bool x11 = gui::should_probe_x11(gui::process_environment());
  const std::vector<std::string> missing = gui::missing_window_libs(x11, gui::system_loader());
  if (!missing.empty()) {
    write(stderr, gui::missing_libs_message(missing));
    return 1;
  }

  auto create = [path = std::move(line.path)](ImGuiContext& context) mutable -> std::unique_ptr<gui::shell::Application> {
    gui::install_colour_scheme(context);
    std::unique_ptr<gui::PravellApp> app = gui::build_app(path);
    path.reset();
    return app;
  };
  auto ran = gui::shell::run_native(gui::APP_NAME, gui::window_options(), std::move(create));
  if (!ran) {
    write(stderr, "Error: " + ran.error().diagnostic() + "\n");
    return 1;
  }
  return 0;
}
