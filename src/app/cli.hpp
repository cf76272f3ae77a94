// The terminal program's command line: help, version, or the one path to open.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace app {

extern const std::string_view USAGE;
extern const std::string_view VERSION;

struct ShowHelp {};
struct ShowVersion {};
struct Run {
  std::optional<std::string> path;  // the argument's bytes as given
};
using Command = std::variant<ShowHelp, ShowVersion, Run>;

// Help wins over version wherever they stand; the path is the first argument that is empty or
// does not begin with "-"; everything else is ignored.
Command parse_command_line(std::span<const std::string_view> args);

}  // namespace app
