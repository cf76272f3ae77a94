// Runs every syntax-test file given (or every file in the folders given) against the built-in
// grammar set and prints each failed assertion as file:line.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "highlight/engine/syntax_set.hpp"
#include "syntax_test_runner.hpp"
#include "text/file_io.hpp"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  // A folder contributes only its regular files named syntax_test_*, without descending into
  // subfolders. Any other existing path is taken whatever its name, and a missing one is ignored.
  for (int i = 1; i < argc; ++i) {
    const fs::path p(argv[i]);
    if (fs::is_directory(p)) {
      for (const auto& e : fs::directory_iterator(p)) {
        if (e.is_regular_file() && e.path().filename().string().starts_with("syntax_test_")) {
          files.push_back(e.path());
        }
      }
    } else if (fs::exists(p)) {
      files.push_back(p);
    }
  }
  // Sorting fixes the order of the report regardless of how folders list their entries.
  std::sort(files.begin(), files.end());
  const auto set = highlight::engine::SyntaxSet::builtin();
  std::size_t assertions = 0;
  std::size_t failures = 0;
  for (const auto& file : files) {
    auto content = text::read_file(file);
    if (!content) {
      std::printf("%s: cannot read\n", file.c_str());
      // An unreadable file counts as one failure.
      ++failures;
      continue;
    }
    const auto result = highlight::engine::run_syntax_test(set, *content);
    assertions += result.assertions;
    for (const auto& f : result.failures) {
      // The column is printed 1-based; the line is already 1-based.
      std::printf("%s:%zu: column %zu: expected [%s], got [%s]\n", file.c_str(), f.line, f.column + 1,
                  f.selector.c_str(), f.actual.c_str());
    }
    failures += result.failures.size();
  }
  std::printf("%zu files, %zu assertions, %zu failures\n", files.size(), assertions, failures);
  // The exit status is nonzero when any assertion or read failed.
  return failures == 0 ? 0 : 1;
}
