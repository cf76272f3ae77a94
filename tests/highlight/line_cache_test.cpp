// Resumable highlighting: results with checkpoints kept across calls equal a parse from line 0
// with fresh state, over random documents and random edits in every grammar of the built-in set.
#include "highlight/line_cache.hpp"

#include <gtest/gtest.h>

#include <thread>
#include <tuple>

#include "highlight/highlighter.hpp"
#include "highlight/line_highlighter.hpp"
#include "tests/highlight/grammar_material.hpp"

namespace highlight {
namespace {

using test::material;
using test::Random;

using Spans = std::vector<std::vector<StyledSpan>>;

// The shared lists of a range call, copied out for comparing.
Spans range(const Highlighter& h, const text::Lines& doc, std::size_t first, std::size_t end) {
  Spans out;
  for (const SpanList& spans : h.highlight_range("c", doc, first, end)) out.push_back(*spans);
  return out;
}

Spans fresh(const Highlighter& h, std::size_t grammar, const text::Lines& lines) {
  LineHighlighter lh(h.syntax_set, grammar, h.theme);
  Spans out(lines.size());
  std::size_t i = 0;
  for (const text::LineView line : lines) lh.highlight(line.str(), out[i++]);
  return out;
}

// A line of material lines joined by spaces, at least `bytes` long.
std::string long_line(Random& rnd, const std::vector<std::string>& from, std::size_t bytes) {
  std::string s;
  while (s.size() < bytes) s += from[rnd.below(from.size())] + " ";
  return s;
}

// Runs of consecutive material lines, so that multi-line constructs (comments, strings, blocks)
// cross checkpoints. With `long_lines`, a few lines are held in pieces: one the engine parses, and
// one over its limit, which it refuses.
text::Lines random_document(Random& rnd, const std::vector<std::string>& from, std::size_t lines,
                            bool long_lines = false) {
  text::Lines::Builder b;
  for (std::size_t n = 0; n < lines;) {
    const std::size_t start = rnd.below(from.size());
    const std::size_t run = 1 + rnd.below(40);
    for (std::size_t i = start; i < from.size() && i < start + run && n < lines; ++i, ++n) b.add(from[i]);
    if (long_lines && rnd.below(6) == 0) {
      b.add(rnd.below(2) == 0 ? long_line(rnd, from, text::LONG_LINE_BYTES + 1)
                              : long_line(rnd, from, engine::MAX_LINE_BYTES + 1));
      ++n;
    }
  }
  return b.finish();
}

// One random edit: mostly near the window last asked for (before, inside, after it).
void edit(Random& rnd, text::Lines& doc, const std::vector<std::string>& from, std::size_t near) {
  const std::size_t spread = 1 + rnd.below(3) * 40;
  std::size_t at = near + rnd.below(2 * spread);
  at = at > spread ? at - spread : rnd.below(doc.size() + 1);
  at = std::min(at, doc.size());
  const std::string& text = from[rnd.below(from.size())];
  switch (rnd.below(3)) {
    case 0: doc.insert(at, text); break;
    case 1: if (at < doc.size()) doc.erase(at); break;
    default: if (at < doc.size()) doc.set(at, text); break;
  }
}

TEST(LineCache, CachedEqualsFreshForRandomEditsInEveryGrammar) {
  const Highlighter& h = highlighter();
  const auto texts = material(h.syntax_set);
  LineCache cache;  // one for all grammars, so slots are also reused and evicted
  for (std::size_t g = 0; g < h.syntax_set.size(); ++g) {
    const auto& from = texts[g];
    ASSERT_FALSE(from.empty()) << h.syntax_set.info(g).name;
    Random rnd{std::mt19937(static_cast<unsigned>(1000 + g))};
    // Two documents of the grammar, asked for in turn like two tabs.
    // Parsing a long line is slow in a sanitizer build, so only some grammars get them.
    const bool long_lines = g % 8 == 0;
    std::vector<text::Lines> docs{random_document(rnd, from, 80 + rnd.below(160), long_lines),
                                  random_document(rnd, from, 20 + rnd.below(100))};
    std::vector<text::Lines> history;  // older copies, for undo-like reverts
    std::size_t near = 0;
    for (int step = 0; step < 10; ++step) {
      text::Lines& doc = docs[step % 2];
      if (step > 1 && rnd.below(4) == 0 && !history.empty()) {
        doc = history[rnd.below(history.size())];
      } else {
        for (std::size_t e = 1 + rnd.below(3); e > 0; --e) edit(rnd, doc, from, near);
      }
      if (rnd.below(5) == 0) history.clear();  // lets old chunks die while a slot remembers them
      history.push_back(doc);
      const Spans all = fresh(h, g, doc);
      for (int ask = 0; ask < 3; ++ask) {
        const std::size_t first = rnd.below(doc.size() + 2);
        const std::size_t end = first + rnd.below(50);
        near = first;
        SCOPED_TRACE(h.syntax_set.info(g).name + " step " + std::to_string(step) + " lines " +
                     std::to_string(first) + ".." + std::to_string(end));
        // Sometimes with a budget, as a frame asks: then the lists are all null, or all known.
        const std::size_t budget = rnd.below(2) == 0 ? SIZE_MAX : rnd.below(3000);
        const auto ask_cache = [&] {
          std::vector<SpanList> lists = cache.highlight(h.syntax_set, h.theme, g, doc, first, end, budget);
          const bool unknown = !lists.empty() && !lists.front();
          Spans got;
          for (const SpanList& spans : lists) {
            EXPECT_EQ(!spans, unknown);
            if (spans) got.push_back(*spans);
          }
          return std::pair{unknown, got};
        };
        const std::size_t stop = std::min(end, all.size());
        const Spans want(all.begin() + static_cast<std::ptrdiff_t>(std::min(first, stop)),
                         all.begin() + static_cast<std::ptrdiff_t>(stop));
        auto [unknown, got] = ask_cache();
        ASSERT_FALSE(unknown && budget == SIZE_MAX);
        if (unknown) {
          // Parsing ahead reaches the lines and says so; then they are coloured.
          WarmResult w;
          do {
            w = cache.warm(h.syntax_set, h.theme, g, doc, 1 + rnd.below(6000));
          } while (w.more && !w.ready);
          ASSERT_TRUE(w.ready);
          std::tie(unknown, got) = ask_cache();
          ASSERT_FALSE(unknown);
        }
        ASSERT_EQ(got, want);
        // Parsing ahead in idle time, as the terminal program does after a frame.
        if (rnd.below(3) == 0) cache.warm(h.syntax_set, h.theme, g, doc, 1 + rnd.below(6000));
      }
    }
  }
}

// The comparison that decides which checkpoints hold, across chunk boundaries and reverts,
// against the obvious line-by-line comparison.
TEST(LineCache, CommonPrefixMatchesLineByLineComparison) {
  Random rnd{std::mt19937(7)};
  text::Lines doc;
  for (int i = 0; i < 3000; ++i) doc.push_back(std::to_string(i % 50));
  std::vector<text::Lines> versions{doc};
  for (int step = 0; step < 300; ++step) {
    const std::size_t at = rnd.below(doc.size());
    switch (rnd.below(4)) {
      case 0: doc.insert(at, std::to_string(rnd.below(60))); break;
      case 1: doc.erase(at); break;
      case 2: doc.set(at, std::to_string(rnd.below(60))); break;
      default: doc = versions[rnd.below(versions.size())]; break;
    }
    const text::Lines& old = versions[rnd.below(versions.size())];
    std::size_t want = 0;
    while (want < std::min(old.size(), doc.size()) && old[want] == doc[want]) ++want;
    SeenLines seen;
    remember(seen, old);
    ASSERT_EQ(common_prefix(seen, doc), want) << "step " << step;
    versions.push_back(doc);
  }
  // A remembered chunk that no longer exists is not trusted.
  SeenLines gone;
  remember(gone, text::Lines::of(std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(common_prefix(gone, text::Lines{"a", "b"}), 0u);
}

TEST(LineCache, DocumentCallsEqualTheFreshListCall) {
  const Highlighter& h = highlighter();
  std::vector<std::string> plain;
  for (int i = 0; i < 300; ++i) plain.push_back(i % 7 == 0 ? "/* a" : i % 7 == 3 ? "b */ int x = 1;" : "y(\"s\");");
  text::Lines doc = text::Lines::of(plain);
  const Spans whole = h.highlight_lines("c", plain, 500);
  EXPECT_EQ(h.highlight_lines("c", doc, 500), whole);
  EXPECT_EQ(range(h, doc, 250, 280), Spans(whole.begin() + 250, whole.begin() + 280));
  EXPECT_TRUE(h.highlight_range("c", doc, 280, 250).empty());
  EXPECT_EQ(h.highlight_range("c", doc, 290, 999).size(), 10u);
  doc.set(1, "*/");
  plain[1] = "*/";
  const Spans edited = h.highlight_lines("c", plain, 300);
  EXPECT_EQ(range(h, doc, 100, 300), Spans(edited.begin() + 100, edited.end()));
}

TEST(LineCache, WarmingParsesAheadOnlyForTheLinesLastHighlighted) {
  const Highlighter& h = highlighter();
  const std::size_t c = h.choose_grammar("c");
  text::Lines doc;
  for (int i = 0; i < 1000; ++i) doc.push_back(i % 9 == 0 ? "/* x" : i % 9 == 4 ? "*/ int y;" : "z(\"s\");");
  LineCache cache;
  EXPECT_FALSE(cache.warm(h.syntax_set, h.theme, c, doc, 100).more);  // nothing highlighted yet
  (void)cache.highlight(h.syntax_set, h.theme, c, doc, 0, 10);
  EXPECT_FALSE(cache.warm(h.syntax_set, h.theme, h.choose_grammar("py"), doc, 100).more);  // another grammar
  text::Lines edited = doc;
  edited.set(3, "*/");
  EXPECT_FALSE(cache.warm(h.syntax_set, h.theme, c, edited, 100).more);  // not the lines last seen
  int slices = 0;
  while (cache.warm(h.syntax_set, h.theme, c, doc, 1).more) ++slices;
  EXPECT_EQ(slices, 30);  // at least one span of 32 lines a slice; the last checkpoint is at line 992
  const Spans all = fresh(h, c, doc);
  Spans got;
  for (const SpanList& spans : cache.highlight(h.syntax_set, h.theme, c, doc, 990, 1000)) got.push_back(*spans);
  EXPECT_EQ(got, Spans(all.begin() + 990, all.end()));
  // After an edit the checkpoints past it are dropped, then rebuilt ahead from the edit.
  got.clear();
  for (const SpanList& spans : cache.highlight(h.syntax_set, h.theme, c, edited, 0, 10)) got.push_back(*spans);
  while (cache.warm(h.syntax_set, h.theme, c, edited, 100).more) {
  }
  const Spans want = fresh(h, c, edited);
  got.clear();
  for (const SpanList& spans : cache.highlight(h.syntax_set, h.theme, c, edited, 900, 1000)) got.push_back(*spans);
  EXPECT_EQ(got, Spans(want.begin() + 900, want.end()));
}

TEST(LineCache, ThreadsHighlightingDocumentsAtOnceGetFreshResults) {
  const Highlighter& h = highlighter();
  std::vector<text::Lines> docs;
  for (int t = 0; t < 6; ++t) {
    text::Lines d;
    for (int i = 0; i < 200; ++i) d.push_back(i % (t + 3) == 0 ? "/* x" : "*/ int f" + std::to_string(t) + "();");
    docs.push_back(d);
  }
  std::vector<Spans> got(docs.size());
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < docs.size(); ++t) {
    threads.emplace_back([&, t] {
      for (std::size_t first = 0; first < 200; first += 37) got[t] = range(h, docs[t], first, 200);
    });
  }
  for (auto& t : threads) t.join();
  for (std::size_t t = 0; t < docs.size(); ++t) {
    const Spans all = fresh(h, *h.syntax_set.find_by_extension("c"), docs[t]);
    EXPECT_EQ(got[t], Spans(all.begin() + 185, all.end())) << t;
  }
}

}  // namespace
}  // namespace highlight
