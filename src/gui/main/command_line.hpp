// The graphical program's command line: help, version and the one path argument.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace gui {

extern const std::string_view USAGE_TEXT;
inline constexpr std::string_view VERSION_TEXT = "pravell-gui 0.1.0\n";

struct CommandLine {
  enum class Action { run, usage, version };
  Action action = Action::run;
  std::optional<std::string> path;  // the bytes as given; an argument that is not UTF-8 still names a path
};

// The arguments after the program name. Help wins over version wherever they stand; the path is
// the first argument that is empty or does not start with "-"; everything else is ignored.
CommandLine parse_command_line(std::span<const std::string_view> args);

}  // namespace gui
