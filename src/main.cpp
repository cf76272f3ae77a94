// The terminal program's entry point: the command line, then the editor.
#include <cstdio>
#include <string_view>
#include <vector>

#include "app/cli.hpp"

namespace {

int write_out(std::string_view s) {
  std::fwrite(s.data(), 1, s.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const app::Command command = app::parse_command_line(args);
  if (std::holds_alternative<app::ShowHelp>(command)) return write_out(app::USAGE);
  if (std::holds_alternative<app::ShowVersion>(command)) return write_out(app::VERSION);
  std::puts("pravell: o editor de terminal ainda está em construção.");
  return 0;
}
