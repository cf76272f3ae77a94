// The syntax-test runner on an inline grammar: passing and failing assertions of each kind.
#include "syntax_test_runner.hpp"

#include <gtest/gtest.h>

#include "engine_support.hpp"

namespace highlight::engine {
namespace {

const SyntaxSet& pebble() {
  // The set is built once and shared by the tests. Its grammar has a keyword, a comment to the end
  // of the line and a double-quoted string.
  static const SyntaxSet set = testing::make_set({{"pebble.sublime-syntax", R"(
scope: source.pbl
contexts:
  main:
    - match: '\blet\b'
      scope: keyword.declaration.pbl
    - match: '#'
      push: comment
    - match: '"'
      push: string
  comment:
    - meta_scope: comment.line.pbl
    - match: '\n'
      pop: true
  string:
    - meta_scope: string.quoted.double.pbl
    - match: '"'
      pop: true
)"}});
  return set;
}

TEST(SyntaxTestRunner, PassingFile) {
  const auto r = run_syntax_test(pebble(), R"(# SYNTAX TEST "Packages/Pebble/pebble.sublime-syntax"
let s = "ä x"
# <- keyword.declaration
#^^ keyword.declaration.pbl
#   ^ - keyword
#       ^^^^^ string.quoted.double
#            ^ source.pbl - string
  #  ^ source.pbl - keyword
)");
  // Six lines qualify, the header not among them. The indented "  #  ^" line counts too, and its
  // caret sits at column 5 with the indent included.
  EXPECT_EQ(r.assertions, 6u);
  EXPECT_TRUE(r.failures.empty()) << r.failures.front().line << ": " << r.failures.front().actual;
}

TEST(SyntaxTestRunner, FailuresNameLineColumnSelectorAndStack) {
  const auto r = run_syntax_test(pebble(), R"(# SYNTAX TEST "pebble.sublime-syntax"
let "x"
#   ^^^ keyword
#  ^ string
#                  ^ source
#    ^ (
)");
  // In order: column 4 is the opening quote, inside the string, and column 3 is the blank after
  // let. Column 19 lies past the eight columns of "let "x"" with its line feed, and "(" fails to
  // parse.
  ASSERT_EQ(r.failures.size(), 4u);
  EXPECT_EQ(r.failures[0].line, 3u);
  EXPECT_EQ(r.failures[0].column, 4u);
  EXPECT_EQ(r.failures[0].selector, "keyword");
  EXPECT_EQ(r.failures[0].actual, "source.pbl string.quoted.double.pbl");
  EXPECT_EQ(r.failures[1].actual, "source.pbl");
  EXPECT_EQ(r.failures[2].actual, "column past the end of the line");
  EXPECT_EQ(r.failures[3].actual.substr(0, 12), "bad selector");
}

TEST(SyntaxTestRunner, UnrunnableFiles) {
  // A missing header and an unknown grammar each give exactly one failure.
  EXPECT_EQ(run_syntax_test(pebble(), "let x\n").failures.size(), 1u);
  EXPECT_EQ(run_syntax_test(pebble(), "# SYNTAX TEST \"nope.sublime-syntax\"\n").failures.size(), 1u);
}

}  // namespace
}  // namespace highlight::engine
