// Syntax-test files: a source file in some grammar's language whose comment lines of carets
// name the scopes expected under the line above (Sublime's notation). The runner highlights the
// whole file and checks each assertion with a scope selector.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "highlight/engine/syntax_set.hpp"

namespace highlight::engine {

struct SyntaxTestFailure {
  std::size_t line = 0;    // 1-based line of the assertion in the test file
  std::size_t column = 0;  // 0-based column (characters) of the source line that failed
  std::string selector;
  std::string actual;  // the scope stack found there, or what went wrong
};

struct SyntaxTestResult {
  std::size_t assertions = 0;
  std::vector<SyntaxTestFailure> failures;
};

// `content` is the whole test file. A file that cannot be run (bad first line, unknown grammar)
// gives one failure at line 1.
SyntaxTestResult run_syntax_test(const SyntaxSet& set, std::string_view content);

}  // namespace highlight::engine
