// Resumable whole-text highlighting: every call equals a parse of the whole text from the start
// with fresh state, over random texts and random edits in every grammar of the built-in set.
#include "highlight/text_cache.hpp"

#include <gtest/gtest.h>

#include "highlight/highlighter.hpp"
#include "tests/highlight/grammar_material.hpp"

namespace highlight {
namespace {

using test::edit;
using test::material;
using test::random_text;
using test::Random;

std::vector<StyledSpan> fresh(const Highlighter& h, std::size_t grammar, std::string_view text) {
  LineHighlighter lh(h.syntax_set, grammar, h.theme);
  std::vector<StyledSpan> out;
  const std::vector<std::size_t> starts = line_starts(text);
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : text.size();
    lh.highlight(text.substr(starts[i], end - starts[i]), out);
  }
  return out;
}

TEST(TextCache, LineStartsCutAfterEachLineFeed) {
  const struct {
    std::string_view text;
    std::vector<std::size_t> starts;
  } cases[] = {
      {"", {}}, {"a", {0}}, {"a\n", {0}}, {"a\nb", {0, 2}}, {"\n\n", {0, 1}}, {"ab\n\ncd\n", {0, 3, 4}},
  };
  for (const auto& c : cases) EXPECT_EQ(line_starts(c.text), c.starts) << c.text;
}

TEST(TextCache, CachedEqualsFreshForRandomEditsInEveryGrammar) {
  const Highlighter& h = highlighter();
  const auto texts = material(h.syntax_set);
  TextCache cache;  // one for all grammars, so slots are also reused and evicted
  for (std::size_t g = 0; g < h.syntax_set.size(); ++g) {
    const auto& from = texts[g];
    ASSERT_FALSE(from.empty()) << h.syntax_set.info(g).name;
    Random rnd{std::mt19937(static_cast<unsigned>(2000 + g))};
    // Two texts of the grammar, asked for in turn like two tabs, and now and then an older one.
    std::vector<std::string> docs{random_text(rnd, from, 60 + rnd.below(200)), random_text(rnd, from, 5 + rnd.below(60))};
    std::vector<std::string> history;
    for (int step = 0; step < 12; ++step) {
      std::string& doc = docs[step % 2];
      if (rnd.below(5) == 0 && !history.empty()) {
        doc = history[rnd.below(history.size())];
      } else {
        for (std::size_t e = 1 + rnd.below(3); e > 0; --e) edit(rnd, doc, from);
      }
      history.push_back(doc);
      SCOPED_TRACE(h.syntax_set.info(g).name + " step " + std::to_string(step));
      ASSERT_EQ(cache.highlight(h.syntax_set, h.theme, g, doc), fresh(h, g, doc));
    }
  }
}

TEST(TextCache, EmptyAndUnchangedTexts) {
  const Highlighter& h = highlighter();
  const std::size_t c = h.choose_grammar("c");
  TextCache cache;
  EXPECT_TRUE(cache.highlight(h.syntax_set, h.theme, c, "").empty());
  const std::string text = "/* a\n b */ int x;\n";
  const auto first = cache.highlight(h.syntax_set, h.theme, c, text);
  EXPECT_EQ(first, fresh(h, c, text));
  EXPECT_EQ(cache.highlight(h.syntax_set, h.theme, c, text), first);
  EXPECT_TRUE(cache.highlight(h.syntax_set, h.theme, c, "").empty());
  EXPECT_EQ(cache.highlight(h.syntax_set, h.theme, c, text), first);
}

}  // namespace
}  // namespace highlight
