// Long lines: the parser's remembered matches give exactly what searching afresh at every step
// gives, over long random lines in every grammar of the built-in set; and long lines of ordinary
// text stay inside the work bounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "highlight/engine/parser.hpp"
#include "highlight/highlighter.hpp"
#include "tests/highlight/engine_support.hpp"
#include "tests/highlight/grammar_material.hpp"

namespace highlight::engine {
namespace {

using test::material;
using test::Random;

// Material lines run together into one line, as a minifier or a generator writes them, cut at
// `bytes`; the cut may fall inside a character, which makes an invalid line now and then.
std::string long_line(Random& rnd, const std::vector<std::string>& from, std::size_t bytes) {
  static const char* const joints[] = {"", " ", ";", "\t", "\\", "\""};
  std::string out;
  while (out.size() < bytes) {
    const std::size_t start = rnd.below(from.size());
    for (std::size_t i = start; i < from.size() && i < start + 20 && out.size() < bytes; ++i) {
      out += from[i];
      out += joints[rnd.below(std::size(joints))];
    }
  }
  out.resize(bytes);
  if (rnd.below(2) == 0) out += '\n';
  return out;
}

// A line's tokens with their stacks by content, or its error.
std::string parsed(Parser& p, std::string_view line) {
  std::vector<Token> tokens;
  auto r = p.parse_line(line, tokens);
  if (!r) return "error: " + r.error();
  std::string out;
  for (const Token& t : tokens) {
    out += std::to_string(t.start) + '-' + std::to_string(t.end) + ' ';
    out += testing::stack_text(p.syntax_set(), p.stack(t.stack)) + '\n';
  }
  return out;
}

TEST(LongLines, RememberedMatchesEqualFreshSearchesInEveryGrammar) {
  const SyntaxSet& set = highlighter().syntax_set;
  const auto texts = material(set);
  for (std::size_t g = 0; g < set.size(); ++g) {
    const auto& from = texts[g];
    ASSERT_FALSE(from.empty()) << set.info(g).name;
    Random rnd{std::mt19937(static_cast<unsigned>(7000 + g))};
    Parser remembering(set, g);
    Parser fresh(set, g, false);
    for (int n = 0; n < 8; ++n) {
      // Short lines between the long ones carry the long lines' end states onwards.
      const std::string line = n % 2 == 0 ? long_line(rnd, from, 500 + rnd.below(2500))
                                          : from[rnd.below(from.size())] + "\n";
      ASSERT_EQ(parsed(remembering, line), parsed(fresh, line)) << set.info(g).name << " line " << n;
      ASSERT_TRUE(remembering.state() == fresh.state()) << set.info(g).name << " line " << n;
    }
  }
}

// A search passes about one retry per position it cannot match at, so one over a line longer
// than the fixed bound must not fail for that alone; a line-anchored pattern is the usual case.
TEST(LongLines, AnOrdinaryLineUpToTheLimitIsParsed) {
  const auto set = testing::make_set({{"t.sublime-syntax", R"(name: T
scope: source.t
contexts:
  main:
    - match: '^[ \t]*(/)(?=x)'
      scope: slash
    - match: '\w+'
      scope: word
)"}});
  const std::string chunk = "ab" + std::string(13, ' ') + "/";
  std::string line;
  while (line.size() + chunk.size() <= MAX_LINE_BYTES) line += chunk;
  Parser p(set, 0);
  std::vector<Token> tokens;
  ASSERT_TRUE(p.parse_line(line, tokens));
  ASSERT_EQ(tokens.size(), 2 * line.size() / chunk.size());
  EXPECT_EQ(testing::stack_text(set, p.stack(tokens[0].stack)), "source.t word");
  EXPECT_EQ(testing::stack_text(set, p.stack(tokens.back().stack)), "source.t");
}

}  // namespace
}  // namespace highlight::engine
