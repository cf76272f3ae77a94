// Colours of an edited text line by line: over random edits in every grammar of the built-in set,
// with the parse cut into slices of random length, every line given out equals a parse of the
// whole text from the start, and the line index equals one built afresh.
#include "highlight/text_colours.hpp"

#include <gtest/gtest.h>

#include "highlight/highlighter.hpp"
#include "highlight/line_index.hpp"
#include "tests/highlight/grammar_material.hpp"

namespace highlight {
namespace {

using namespace test;  // the random documents and edits

// Every line's pieces from a parse of the whole text with fresh state.
std::vector<std::vector<StyledSpan>> fresh(const Highlighter& h, std::size_t grammar, std::string_view text) {
  const LineIndex index = LineIndex::of(text);
  LineHighlighter lh(h.syntax_set, grammar, h.theme);
  std::vector<std::vector<StyledSpan>> out(index.size());
  for (std::size_t i = 0; i < index.size(); ++i) {
    const std::string_view line = index.over(text).line(i);
    if (!line.empty()) lh.highlight(line, out[i]);
  }
  return out;
}

TEST(LineIndex, StartsAfterEachLineFeedAndFollowEdits) {
  const struct {
    std::string_view before, after;
    std::vector<std::size_t> starts;
    LineEdit edit;
  } cases[] = {
      {"", "", {0}, {0, 1, 1}},
      {"", "a\nb", {0, 2}, {0, 1, 2}},
      {"a\nb\nc", "a\nxb\nc", {0, 2, 5}, {1, 1, 1}},
      {"a\nb\nc", "a\nc", {0, 2}, {1, 2, 1}},
      {"a\nb\nc\n", "a\nb\nc\n\n", {0, 2, 4, 6, 7}, {3, 1, 2}},
      {"ab", "a\n\nb", {0, 2, 3}, {0, 1, 3}},
  };
  for (const auto& c : cases) {
    LineIndex index = LineIndex::of(c.before);
    const LineEdit e = index.update(c.before, c.after);
    EXPECT_EQ(index.starts, c.starts) << c.before << " -> " << c.after;
    EXPECT_EQ(index.starts, LineIndex::of(c.after).starts) << c.after;
    EXPECT_EQ(e.first, c.edit.first) << c.after;
    EXPECT_EQ(e.removed, c.edit.removed) << c.after;
    EXPECT_EQ(e.inserted, c.edit.inserted) << c.after;
  }
}

TEST(TextColours, LinesEqualAFreshParseOverRandomEditsInEveryGrammar) {
  const Highlighter& h = highlighter();
  const auto texts = material(h.syntax_set);
  for (std::size_t g = 0; g < h.syntax_set.size(); ++g) {
    const auto& from = texts[g];
    ASSERT_FALSE(from.empty()) << h.syntax_set.info(g).name;
    Random rnd{std::mt19937(static_cast<unsigned>(3000 + g))};
    std::string doc = random_text(rnd, from, 40 + rnd.below(300));
    LineIndex index = LineIndex::of(doc);
    TextColours colours(h.syntax_set, h.theme, g, index.size());
    for (int step = 0; step < 16; ++step) {
      const std::string old = doc;
      for (std::size_t e = 1 + rnd.below(3); e > 0; --e) edit(rnd, doc, from);
      colours.edit(index.update(old, doc));
      SCOPED_TRACE(h.syntax_set.info(g).name + " step " + std::to_string(step));
      ASSERT_EQ(index.starts, LineIndex::of(doc).starts);
      // A view somewhere in the text, styled by a slice of the parse that may end anywhere.
      const std::size_t first = rnd.below(index.size());
      const std::size_t end = first + 1 + rnd.below(50);
      colours.show(first, end);
      colours.parse(index.over(doc), Deadline{}, rnd.below(3) == 0 ? UNPARSED : rnd.below(60));
      const auto expected = fresh(h, g, doc);
      const auto got = colours.lines(index.over(doc), first, end);
      for (std::size_t k = 0; k < got.size(); ++k) {
        EXPECT_EQ(got[k] != nullptr, colours.known(first + k));
        if (got[k] != nullptr) {
          ASSERT_EQ(*got[k], expected[first + k]) << "line " << first + k;
        }
      }
    }
    colours.parse(index.over(doc), NO_DEADLINE);
    ASSERT_TRUE(colours.complete());
    const auto all = colours.lines(index.over(doc), 0, index.size());
    const auto expected = fresh(h, g, doc);
    for (std::size_t i = 0; i < all.size(); ++i) {
      ASSERT_NE(all[i], nullptr);
      ASSERT_EQ(*all[i], expected[i]) << h.syntax_set.info(g).name << " line " << i;
    }
  }
}

TEST(TextColours, NoLineIsGivenBeforeTheParsePassesIt) {
  const Highlighter& h = highlighter();
  const std::string text = "/* a\n b */ int x;\nint y;\n";
  const LineIndex index = LineIndex::of(text);
  TextColours colours(h.syntax_set, h.theme, h.choose_grammar("c"), index.size());
  EXPECT_EQ(colours.lines(index.over(text), 0, 9), (std::vector<const std::vector<StyledSpan>*>(4, nullptr)));
  colours.parse(index.over(text), Deadline{}, 2);
  const auto part = colours.lines(index.over(text), 0, 4);
  EXPECT_NE(part[1], nullptr);
  EXPECT_EQ(part[2], nullptr);
  EXPECT_TRUE(colours.parse(index.over(text), Deadline{}));
  const auto after = colours.lines(index.over(text), 0, 4);
  EXPECT_EQ(*after[1], fresh(h, h.choose_grammar("c"), text)[1]);
  EXPECT_TRUE(after[3]->empty());  // the empty line after the last line feed
}

}  // namespace
}  // namespace highlight
