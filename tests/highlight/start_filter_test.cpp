// The start filter, the bytes a line needs, literal patterns and factored word lists: which
// bytes can begin a match, which a line must hold, which patterns are plain text, how word lists
// are rewritten; and that the searches these shortcuts make find exactly what plain ones do (and
// nothing in the lines ruled out), for every pattern of the built-in grammars on real text.
#include <gtest/gtest.h>

#include <bitset>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "highlight/engine/pattern.hpp"
#include "highlight/engine/regex.hpp"
#include "highlight/engine/syntax_set.hpp"
#include "text/file_io.hpp"

namespace highlight::engine {
namespace {

TEST(StartFilter, FirstBytesOfPatterns) {
  const struct {
    const char* pattern;
    const char* starts;  // bytes that must be allowed
    const char* never;   // bytes that must not be
    bool word_start;
  } cases[] = {
      {"\\b(?:if|else)\\b", "ie", "fx(", true},
      {"<<=|>>=|[-+*/%&|^]=|=(?!=)", "<>-+*/%&|^=", "a ", false},
      {"(?<![\\w.])\\.\\d", ".", "0a", false},
      {"(?:\\b(async)\\s+)?([_$[:alpha:]][_$[:alnum:]]*)", "a_$Z", "0 (", false},
      {"[^\"\\\\]+", "ab 1(", "\"\\", false},
      {"\\x41|\\u00e9|\\t", "A\xc3\t", "B", false},
      {"a{2,}|b{,2}c", "abc", "d", false},
      {"[\\]a-c-]", "]abc-", "d", false},
      {"(?=x)y", "y", "x", false},
  };
  for (const auto& c : cases) {
    // A filter exists only for patterns that the analysis follows and that cannot match empty
    // text. Its first field holds one bit per byte value that can begin a match.
    const auto f = start_filter(c.pattern);
    ASSERT_TRUE(f) << c.pattern;
    for (const char* b = c.starts; *b; ++b) EXPECT_TRUE(f->first[static_cast<unsigned char>(*b)]) << c.pattern << " " << *b;
    for (const char* b = c.never; *b; ++b) EXPECT_FALSE(f->first[static_cast<unsigned char>(*b)]) << c.pattern << " " << *b;
    // In this table, only the case that opens with \b before a word list expects word_start to be
    // set.
    EXPECT_EQ(f->word_start, c.word_start) << c.pattern;
  }
  // Patterns that can match empty text, or that the analysis does not follow.
  for (const char* p : {"", "a*", "(?i)if", "(?x) a", "x|", "\\1", "(?(1)a|b)", "\\g<x>", "[a&&b]", "(a"}) {
    EXPECT_FALSE(start_filter(p)) << p;
  }
}

std::bitset<256> bytes_of(std::string_view line) {
  std::bitset<256> present;
  // Each distinct byte value of the line sets one bit; repeats and order are lost.
  for (unsigned char c : line) present.set(c);
  return present;
}

TEST(StartFilter, BytesALineNeedsForAMatch) {
  const struct {
    const char* pattern;
    const char* allowed;  // a line the pattern may match in
    const char* ruled_out;  // a line it cannot match in, by its bytes; "" when none is
  } cases[] = {
      {"^\\s*(#)\\s*define\\b", "#define", "\t int x;"},
      {"\\b([A-Za-z_]\\w*)(?=\\s*\\()", "f (", "f x"},
      {"(?<=\\.)x", ".x", "x"},
      {"(?:if|else)\\b", "e", "xyz"},
      {"typedef", "typedef", "def"},
      {"a{2,}b?", "a", "b"},
      {"a*b", "b", "a"},
      {"x(?!y)", "x", "y"},
      {"(?<!y)x", "x", "y"},
      {"(?!y)", "", ""},
      {"x|", "", ""},
      {"(?i)x", "X", ""},
      {"(a)\\1", "a", "b"},
      {"\\n", "\n", "x"},
  };
  for (const auto& c : cases) {
    const auto required = required_bytes(c.pattern);
    // required is a list of byte sets. A line may hold a match only if it shares at least one byte
    // with every set. For "typedef", the line "def" lacks t and is ruled out. For "(?<=\.)x", the
    // lookbehind's dot is required too, so "x" alone fails.
    const auto may = [&](std::string_view line) {
      for (const auto& r : required) {
        if ((r & bytes_of(line)).none()) return false;
      }
      return true;
    };
    EXPECT_TRUE(may(c.allowed)) << c.pattern;
    // A row with no ruled-out line stands for a pattern that requires nothing. Examples are an
    // empty branch, an empty-matching lookahead or a case-insensitive option, and the list must
    // then be empty.
    if (*c.ruled_out) {
      EXPECT_FALSE(may(c.ruled_out)) << c.pattern;
    } else {
      EXPECT_TRUE(required.empty()) << c.pattern;
    }
  }
}

TEST(StartFilter, PatternsOfLiteralTextAlone) {
  using Alternatives = std::optional<std::vector<std::string>>;
  const struct {
    const char* pattern;
    Alternatives expected;
  } cases[] = {
      {";", std::vector<std::string>{";"}},
      {"\\}", std::vector<std::string>{"}"}},
      {"==|!=|<=|<", std::vector<std::string>{"==", "!=", "<=", "<"}},
      {"\\*/|\\n", std::vector<std::string>{"*/", "\n"}},
      {"#!", std::vector<std::string>{"#!"}},
      {"a|", std::nullopt},
      {"|a", std::nullopt},
      {"a+", std::nullopt},
      {"\\d", std::nullopt},
      {"(a)", std::nullopt},
      {"[ab]", std::nullopt},
      {"a.b", std::nullopt},
      {"^a", std::nullopt},
      {"\\1", std::nullopt},
      {"\xc3\xa9", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(literal_alternatives(c.pattern), c.expected) << c.pattern;
}

// Factored word lists keep the order of preference among words that share a prefix, so the
// same match wins whatever follows the list.
TEST(StartFilter, WordListsShareTheirPrefixesAndKeepTheirMatches) {
  const struct {
    const char* pattern;
    const char* subject;
    const char* match;  // "" for none
  } cases[] = {
      {"\\b(?:if|int|inline|else)\\b", "x inline y", "inline"},
      {"(?:a|ab)(?:c|bcd)", "abcd", "abcd"},
      {"(?:ab|a|abc)d", "abcd", "abcd"},
      {"(char|char8_t)\\b", "char8_t", "char8_t"},
      {"(?!(?:if|for|fn)\\b)\\w+", "for format", "or"},
      {"(?<=\\b(?:in|if) )x", "if x", "x"},
      {"do|done|don", "done", "do"},
  };
  // One limits object and one region serve every case; the region is read only right after the
  // search that filled it.
  SearchLimits limits;
  Region region;
  for (const auto& c : cases) {
    // Factoring must change every pattern in the table, so each case checks a rewritten pattern.
    EXPECT_NE(factor_word_lists(c.pattern), c.pattern) << c.pattern;
    const auto r = Regex::compile(c.pattern);
    ASSERT_TRUE(r) << c.pattern;
    const std::string subject = c.subject;
    // The result is empty when the search gave none and negative when nothing matched; otherwise
    // it is the match start, with region.end(0) as its end. For "do|done|don" on "done", the
    // leftmost alternative "do" must win, not the longest.
    const auto at = r->search(subject, 0, subject.size(), region, false, limits);
    ASSERT_TRUE(at) << c.pattern;
    const std::string found = *at < 0 ? "" : subject.substr(static_cast<std::size_t>(*at),
                                                             static_cast<std::size_t>(region.end(0) - *at));
    EXPECT_EQ(found, c.match) << c.pattern;
  }
  // Options, classes and escapes are left alone.
  for (const char* p : {"(?i)if|ifdef", "a|ab+", "[if|ifdef]", "\\(if|ifdef"}) EXPECT_EQ(factor_word_lists(p), p);
}

std::vector<std::string> corpus() {
  namespace fs = std::filesystem;
  // Seed lines cover an empty line, a lone line feed, blanks with a tab, UTF-8 characters of two,
  // three and four bytes, and identifier punctuation.
  std::vector<std::string> lines{"", "\n", " \t x\n", "é ü 字 😀\n", "a_b9 _x $y #z @w\n"};
  const fs::path root = fs::path(PRAVELL_SOURCE_DIR) / "data" / "grammars";
  // Files under grammars/tests come before the grammars themselves. Either folder may be missing,
  // and non-regular or unreadable entries are skipped.
  for (const fs::path& dir : {root / "tests", root}) {
    if (!fs::exists(dir)) continue;
    for (const auto& e : fs::directory_iterator(dir)) {
      if (!e.is_regular_file()) continue;
      auto text = text::read_text_file(e.path());
      if (!text) continue;
      std::size_t start = 0;
      // Each line keeps its line feed, and a final line without one is kept as it is.
      while (start < text->size()) {
        auto lf = text->find('\n', start);
        const std::size_t end = lf == std::string::npos ? text->size() : lf + 1;
        lines.push_back(text->substr(start, end - start));
        start = end;
      }
    }
  }
  return lines;
}

TEST(StartFilter, FilteredSearchFindsWhatThePlainSearchFinds) {
  const auto set = SyntaxSet::builtin();
  const auto lines = corpus();
  SearchLimits limits;
  Region a;
  Region b;
  std::size_t checked = 0;
  std::vector<std::string> patterns{"\\b(?:if|else|for)\\b", "<<=|>>=|[-+*/%&|^]=|=(?!=)", "[^\\s\\w]+",
                                    "\\bx\\B", "[[:upper:]][[:alnum:]_]*", "\\h+|\\H", "é|ü+", "(?<=a)b|$\\n",
                                    "[\\x{3b1}-\\x{3c9}]", "\\p{Lu}\\w*", "(?:\\.|[^\"])*+\""};
  // Every rule's regex is added after substitute_backrefs with no captures supplied, and so is its
  // escape when it has one. They join the hand-written patterns above.
  for (std::size_t gi = 0; gi < set.size(); ++gi) {
    for (const auto& r : set.grammar(gi).model().rules) {
      patterns.push_back(substitute_backrefs(r.regex, {}));
      if (!r.escape.empty()) patterns.push_back(substitute_backrefs(r.escape, {}));
    }
  }
  {
    for (const auto& p : patterns) {
      auto filtered = Regex::compile(p);
      // The same pattern is compiled twice: once with the default filtering, and once with false
      // as the plain reference. Both must compile.
      auto plain = Regex::compile(p, false);
      ASSERT_TRUE(filtered && plain) << p;
      // Only a sample is checked: every 13th corpus line and every 17th start position. Position 0
      // is always included, so even an empty line is searched once.
      for (std::size_t li = 0; li < lines.size(); li += 13) {
        const std::string& line = lines[li];
        // may_match is decided once per line from its bytes and does not depend on the start
        // position.
        const bool may_match = filtered->may_match(bytes_of(line));
        for (std::size_t pos = 0; pos <= line.size(); pos += 17) {
          const auto x = filtered->search(line, pos, line.size(), a, false, limits);
          const auto y = plain->search(line, pos, line.size(), b, false, limits);
          // A pair where either search gives no result is skipped and not counted.
          if (!x || !y) continue;
          if (!may_match) {
            // A line the filter rules out must get no match from the plain search at any start.
            ASSERT_EQ(*y, -1) << "pattern " << p << " ruled out the line " << line;
          }
          ASSERT_EQ(*x, *y) << "pattern " << p << "\nline " << line << "from " << pos;
          if (*x >= 0) {
            // On a match, the end of group 0 and the number of groups must agree as well as the
            // start.
            ASSERT_EQ(a.end(0), b.end(0)) << p;
            ASSERT_EQ(a.count(), b.count()) << p;
          }
          ++checked;
        }
      }
    }
  }
  // Fails if every pair was skipped, so the comparisons above cannot pass vacuously.
  EXPECT_GT(checked, 0u);
}

}  // namespace
}  // namespace highlight::engine
