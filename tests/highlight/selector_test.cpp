// Scope selectors: parsing, matching and ranking against scope stacks.
#include "highlight/engine/selector.hpp"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace highlight::engine {
namespace {

// A scope stack written outermost first, blank-separated.
std::vector<std::string_view> stack_of(std::string_view text) {
  // Splits on spaces only and skips runs of them, so " a  b " gives {"a", "b"} and a blank or
  // empty text gives an empty stack. The views point into text, so text must outlive the result.
  std::vector<std::string_view> scopes;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    const std::size_t start = i;
    while (i < text.size() && text[i] != ' ') ++i;
    if (i > start) scopes.push_back(text.substr(start, i - start));
  }
  return scopes;
}

// A selector that fails to parse records a test failure carrying its error text and yields a
// default Selector, so the calling test keeps running.
Selector selector_of(std::string_view text) {
  auto selector = parse_selector(text);
  EXPECT_TRUE(selector.has_value()) << text << ": " << (selector ? "" : selector.error());
  return selector ? *selector : Selector{};
}

// Parsing goes through selector_of, so a parse error is reported there; the result is whatever
// match returns for the split stack.
std::optional<Score> score_of(std::string_view selector, std::string_view stack) {
  const auto scopes = stack_of(stack);
  return selector_of(selector).match(scopes);
}

constexpr std::string_view S = "source.pbl meta.function.pbl meta.block.pbl string.quoted.double.pbl";
constexpr std::string_view COMMENT = "source.pbl comment.line.pbl";

struct MatchCase {
  std::string_view selector;
  std::string_view stack;
  bool matches;
};

TEST(Selector, MatchesStacks) {
  // Precedence worked through: "text | source - comment" on "text.html comment.block.html" holds
  // because the exclusion binds to source alone and text matches by itself. The parenthesized form
  // applies the exclusion to both alternatives, so it fails on the comment.
  const MatchCase cases[] = {
      // Names match whole leading labels, case-sensitively.
      {"string", "string.quoted.double.pbl", true},
      {"string.quoted", "string.quoted.double.pbl", true},
      {"string.quoted.double.pbl", "string.quoted.double.pbl", true},
      {"string.quo", "string.quoted.double.pbl", false},
      {"quoted", "string.quoted.double.pbl", false},
      {"string.quoted.double.pbl.x", "string.quoted.double.pbl", false},
      {"string", "strings.raw", false},
      {"String", "string.quoted", false},
      {"source.c++", "source.c++", true},
      {"meta.function-call", "source.x meta.function-call.x", true},
      {"meta.function", "source.x meta.function-call.x", false},
      // Paths: in order, gaps allowed, anchored at neither end.
      {"string", S, true},
      {"source.pbl", S, true},
      {"meta string", S, true},
      {"source meta.block string", S, true},
      {"string meta", S, false},
      {"meta.function meta.function", S, false},
      {"meta.block.pbl.x", S, false},
      {"meta.group meta.group", "source.x meta.group.x meta.group.x", true},
      {"meta.group meta.group", "source.x meta.group.x", false},
      {"source.pbl meta.function.pbl meta.block.pbl string.quoted.double.pbl source", S, false},
      // Exclusions are evaluated against the whole stack.
      {"source - string", S, false},
      {"source - string", COMMENT, true},
      {"meta - string", COMMENT, false},
      {"source.pbl - (comment, string)", S, false},
      {"source.pbl - (comment, string)", COMMENT, false},
      {"source.pbl - (comment, keyword)", S, true},
      {"- comment", S, true},
      {"- comment", COMMENT, false},
      {"string - meta.function string", S, false},
      {"string - meta.function comment", S, true},
      {"source -comment", COMMENT, false},
      {"source -comment", S, true},
      {"source - comment - string", S, false},
      {"source - comment - keyword", S, true},
      // Alternatives, intersection, grouping, precedence.
      {"comment, string", S, true},
      {"comment | string", S, true},
      {"comment, keyword", S, false},
      {"source & string", S, true},
      {"source & comment", S, false},
      {"text | source - comment", "text.html comment.block.html", true},
      {"(text | source) - comment", "text.html comment.block.html", false},
      {"source meta - meta.block string", S, false},
      {"source meta - comment string", S, true},
      {"(comment, (meta.block & string))", S, true},
      // Lists with empty alternatives; the empty selector matches everything.
      {"comment,, string,", S, true},
      {"", S, true},
      {"  \n ", COMMENT, true},
      {"source.pbl\n\tstring", S, true},
      // Injection-side prefixes are ignored.
      {"L:string", S, true},
      {"R:(comment, string)", S, true},
      {"B:comment", S, false},
      // An empty stack matches only the empty selector and negations.
      {"", "", true},
      {"- comment", "", true},
      {"source", "", false},
      {"source - comment", "", false},
  };
  // Each row builds its own stack and selector, so nothing carries over from one row to the next.
  for (const MatchCase& c : cases) {
    const auto stack = stack_of(c.stack);
    EXPECT_EQ(selector_of(c.selector).matches(stack), c.matches)
        << '"' << c.selector << "\" on \"" << c.stack << '"';
  }
}

TEST(Selector, RanksDeeperThenMoreLabelsThenOuterElements) {
  // Best first; each must rank strictly above the next.
  const std::string_view ranked[] = {
      "string.quoted.double",
      "string.quoted",
      "source meta.block string",
      "meta string",
      "string",
      "meta.function",
      "source.pbl",
      "",
  };
  // Only neighbours are compared. The table implies this order. string.quoted.double beats
  // string.quoted by labels at index 3. string.quoted, at {3,2}, beats "source meta.block string",
  // whose first step is {3,1}. That beats "meta string" by {2,2} over {2,1}. "meta string" beats
  // "string" by its extra step. string at index 3 beats meta.function at index 1, which beats
  // source.pbl at index 0. The empty selector has no steps and comes last.
  for (std::size_t i = 0; i + 1 < std::size(ranked); ++i) {
    const auto higher = score_of(ranked[i], S);
    const auto lower = score_of(ranked[i + 1], S);
    ASSERT_TRUE(higher && lower) << ranked[i] << " / " << ranked[i + 1];
    EXPECT_GT(*higher, *lower) << '"' << ranked[i] << "\" should beat \"" << ranked[i + 1] << '"';
  }
}

TEST(Selector, PathElementsTakeTheInnermostPossibleScopes) {
  // Each step pairs the stack index an element took with the labels it matched, innermost element
  // first. string takes index 3 with one label, meta.block takes index 2 with two, and source
  // takes index 0 with one. For "meta string", meta takes meta.block at index 2 rather than
  // meta.function at index 1.
  const std::vector<ScoreStep> expected = {{3, 1}, {2, 2}, {0, 1}};
  EXPECT_EQ(score_of("source meta.block string", S)->steps, expected);
  const std::vector<ScoreStep> meta_string = {{3, 1}, {2, 1}};
  EXPECT_EQ(score_of("meta string", S)->steps, meta_string);
  // Depth beyond what a weighted sum could order.
  std::string deep = "source.x";
  // The stack holds 42 scopes. string matches index 41 with one label. The list's first
  // alternative matches nothing, and its second matches the meta.block at index 40 with two
  // labels. Depth must therefore win over labels however deep the stack grows.
  for (int i = 0; i < 40; ++i) deep += " meta.block.x";
  deep += " string.x";
  EXPECT_GT(*score_of("string", deep), *score_of("meta.block.x.y.z, meta.block", deep));
}

TEST(Selector, RanksCompositesByTheirMatchingParts) {
  // An alternative that does not match adds nothing, so each composite ranks exactly as its
  // matching part.
  EXPECT_EQ(score_of("comment, string.quoted", S), score_of("string.quoted", S));
  EXPECT_EQ(score_of("string, meta.function", S), score_of("string", S));
  EXPECT_EQ(score_of("source & string.quoted", S), score_of("string.quoted", S));
  EXPECT_EQ(score_of("string.quoted - comment", S), score_of("string.quoted", S));
  EXPECT_EQ(score_of("(string.quoted)", S), score_of("string.quoted", S));
  EXPECT_EQ(score_of("- comment", S), score_of("", S));
  EXPECT_TRUE(score_of("", S)->steps.empty());
}

TEST(Selector, RejectsMalformedSelectors) {
  const std::string_view bad[] = {
      "(string", "string)", "source -", "source - ", "source &", "| source", "source |",
      "(text | source) string", "source (string)", "()", "(,)", "a & (b", "-",
  };
  for (std::string_view text : bad) {
    const auto selector = parse_selector(text);
    EXPECT_FALSE(selector.has_value()) << '"' << text << '"';
    if (!selector) {
      // This check runs only when parsing failed, so error() is never read from a success. Every
      // message must locate the problem by its offset.
      EXPECT_NE(selector.error().find("offset"), std::string::npos) << selector.error();
    }
  }
}

}  // namespace
}  // namespace highlight::engine
