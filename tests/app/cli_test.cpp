/*
 * Parses argument lists from a table and reduces each resulting Command to a short word (help,
 * version, path or none) for comparison.
 */
#include "app/cli.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace {

using app::Command;

std::string describe(const Command& c) {
  if (std::holds_alternative<app::ShowHelp>(c)) return "help";
  if (std::holds_alternative<app::ShowVersion>(c)) return "version";
  const auto& run = std::get<app::Run>(c);
  return run.path ? "path:" + *run.path : "none";
}

TEST(CommandLine, Table) {
  struct Row {
    std::vector<std::string_view> args;
    std::string expected;
  };
  // A help flag anywhere wins, "-" and "--" alone mean none, and the first non-option argument is
  // the path. Combined short flags are not split, and bytes that are not UTF-8 pass through
  // unchanged.
  const Row rows[] = {
      {{}, "none"},
      {{"-V"}, "version"},
      {{"--version"}, "version"},
      {{"-V", "--help"}, "help"},
      {{"src", "-h"}, "help"},
      {{"-"}, "none"},
      {{"--"}, "none"},
      {{"-x", "a", "b", "c"}, "path:a"},
      {{""}, "path:"},
      {{"-Vh"}, "none"},
      {{"--helpme", "x"}, "path:x"},
      {{"a\xFF"}, "path:a\xFF"},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(describe(app::parse_command_line(r.args)), r.expected) << testing::PrintToString(r.args);
  }
}

}  // namespace
