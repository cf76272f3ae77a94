// The command line: help and version wherever they stand, and which argument is the path.
#include <gtest/gtest.h>

#include <vector>

#include "gui/main/command_line.hpp"

namespace {

using gui::CommandLine;
using Action = CommandLine::Action;

// One parse case: the arguments, the action expected, and the path expected, if any.
struct Case {
  std::vector<std::string_view> args;
  Action action;
  std::optional<std::string> path;
};

TEST(CommandLine, ActionsAndPath) {
  // A help flag wins over a version flag in either order. Only the exact spellings count, so "-H",
  // "--HELP", "-v", "--version2" and "-hx" are ignored. The path is the first argument that is not
  // a flag; "-" and "--" are skipped, the empty string counts, and raw bytes pass through
  // unchanged.
  const Case cases[] = {
      {{}, Action::run, std::nullopt},
      {{"-V", "--help"}, Action::usage, std::nullopt},
      {{"--help", "-V"}, Action::usage, std::nullopt},
      {{"folder", "-h"}, Action::usage, std::nullopt},
      {{"-V"}, Action::version, std::nullopt},
      {{"a", "--version"}, Action::version, std::nullopt},
      {{"-x", "folder"}, Action::run, "folder"},
      {{"folder", "other"}, Action::run, "folder"},
      {{"-", "--", "x"}, Action::run, "x"},
      {{"-", "--"}, Action::run, std::nullopt},
      {{""}, Action::run, ""},
      {{"-H", "--HELP", "-v", "--version2", "-hx", "p"}, Action::run, "p"},
      {{"\xff\xfe"}, Action::run, "\xff\xfe"},
  };
  for (const Case& c : cases) {
    const CommandLine line = gui::parse_command_line(c.args);
    // The first argument labels a failing case.
    EXPECT_EQ(line.action, c.action) << (c.args.empty() ? "(none)" : c.args[0]);
    EXPECT_EQ(line.path, c.path) << (c.args.empty() ? "(none)" : c.args[0]);
  }
}

TEST(CommandLine, Texts) {
  EXPECT_EQ(gui::VERSION_TEXT, "pravell-gui 0.1.0\n");
  std::vector<std::string_view> lines;
  std::string_view rest = gui::USAGE_TEXT;
  // Splits the usage text into lines. Every line, the last one included, must end in '\n'.
  while (!rest.empty()) {
    const std::size_t nl = rest.find('\n');
    ASSERT_NE(nl, std::string_view::npos);
    lines.push_back(rest.substr(0, nl));
    rest.remove_prefix(nl + 1);
  }
  ASSERT_EQ(lines.size(), 13u);  // 12 lines and the empty one that ends the output
  EXPECT_EQ(lines[0], "pravell — editor de código inspirado no Orvick");
  EXPECT_EQ(lines[11], "    Ctrl+Z / Ctrl+Y Desfazer / refazer (nativo do editor)");
  EXPECT_EQ(lines[12], "");
  // Rows 6..11 are key lines: a four-space indent, then a 16-character key column. Index 19, the
  // column's last character, must be a space, and index 20 starts the description.
  for (std::size_t i = 6; i < 12; ++i) {
    EXPECT_EQ(lines[i].substr(0, 4), "    ");
    EXPECT_EQ(lines[i][19], ' ') << lines[i];  // the key column is 16 characters
    EXPECT_NE(lines[i][20], ' ') << lines[i];
  }
}

}  // namespace
