// The Highlighter: grammar choice, line feeding, error and fallback rules, the single instance.
#include "highlight/highlighter.hpp"

#include <gtest/gtest.h>

#include <thread>

#include "engine_support.hpp"
#include "highlight/engine/theme_set.hpp"

namespace highlight {
namespace {

// The hint is tried as an extension first, case-insensitively, so "PY" gives Python. It is then
// tried as an exact grammar name, and Plain Text is the fallback. "python" is neither, so it gives
// Plain Text.
TEST(Highlighter, SyntaxNameFollowsExtensionThenNameThenPlainText) {
  const struct {
    const char* hint;
    const char* name;
  } cases[] = {
      {"py", "Python"},           {"h", "Objective-C"},     {"m", "Objective-C"},
      {"c", "C"},                 {"cpp", "C++"},           {"hpp", "C++"},
      {"mm", "Objective-C++"},    {"txt", "Plain Text"},    {"", "Plain Text"},
      {"nosuch", "Plain Text"},   {"camlp4", "camlp4"},     {"PY", "Python"},
      {"C", "C"},                 {"python", "Plain Text"}, {"rs", "Rust"},
      {"yml", "YAML"},            {"sublime-syntax", "YAML"}, {"js", "JavaScript"},
      {"commands-builtin-shell-bash", "commands-builtin-shell-bash"},
      {"Plain Text", "Plain Text"}, {"pyx.in", "Python"}, {"makefile", "Makefile"},
  };
  for (const auto& c : cases) EXPECT_EQ(highlighter().syntax_name(c.hint), c.name) << c.hint;
}

// Pins the size, three positions and the counts of grammars without extensions and of extensions,
// so adding, dropping or reordering a grammar fails here.
TEST(Highlighter, BuiltinSetHoldsTheFixedOrderAndExtensionCount) {
  const auto& set = highlighter().syntax_set;
  ASSERT_EQ(set.size(), 75u);
  EXPECT_EQ(set.info(0).name, "Plain Text");
  EXPECT_EQ(set.info(8).name, "C++");
  EXPECT_EQ(set.info(74).name, "YAML");
  std::size_t without = 0;
  std::size_t extensions = 0;
  for (std::size_t i = 0; i < set.size(); ++i) {
    without += set.info(i).file_extensions.empty() ? 1 : 0;
    extensions += set.info(i).file_extensions.size();
  }
  EXPECT_EQ(without, 12u);
  EXPECT_EQ(extensions, 232u);
}

TEST(Highlighter, ColoursOfTheBuiltinTheme) {
  EXPECT_EQ(highlighter().foreground, (Rgb{0xC0, 0xC5, 0xCE}));
  EXPECT_EQ(highlighter().background, (Rgb{0x2B, 0x30, 0x3B}));
}

// Four threads record the address they get, and each must equal the one seen afterwards: a single
// instance shared by all.
TEST(Highlighter, BuiltOnceForAllThreads) {
  const Highlighter* seen[4] = {};
  std::vector<std::thread> threads;
  for (auto& s : seen) threads.emplace_back([&s] { s = &highlighter(); });
  for (auto& t : threads) t.join();
  for (const auto* s : seen) EXPECT_EQ(s, &highlighter());
}

// Concurrent calls on the shared instance must not disturb one another. Every thread's spans must
// equal the first thread's.
TEST(Highlighter, ThreadsHighlightingAtOnceGetTheSameResult) {
  const std::string text = "#include <x.h>\nint f(int a) { return a * 2; } // c\n\"s\\n\"\n";
  std::vector<std::vector<StyledSpan>> results(4);
  std::vector<std::thread> threads;
  for (auto& r : results) threads.emplace_back([&r, &text] { r = highlighter().highlight_text("cpp", text); });
  for (auto& t : threads) t.join();
  for (const auto& r : results) EXPECT_EQ(r, results.front());
}

// A highlighter over a small grammar: "x" is a keyword, "!" pushes a context that cannot take a
// line longer than the engine's limit, which makes such a line an engine error.
Highlighter small(std::optional<engine::Theme> theme = engine::builtin_theme_set().get("base16-ocean.dark")) {
  // A keyword rule for x and a string context opened and closed by a double quote. The theme
  // reaches make_highlighter as given.
  auto set = engine::testing::make_set({{"plain.sublime-syntax", R"(
name: Plain Text
scope: text.plain
file_extensions: [txt]
contexts:
  main:
    - match: x
      scope: keyword
    - match: '"'
      push: string
  string:
    - meta_scope: string
    - match: '"'
      pop: true
)"}});
  return make_highlighter(std::move(set), std::move(theme));
}

std::string joined(const std::vector<StyledSpan>& spans) {
  std::string s;
  for (const auto& sp : spans) s += sp.text;
  return s;
}

// The third argument caps the lines returned: 0 gives none, 2 gives two, 99 gives all four. A
// repeated call gives identical output, so no parser state carries over between calls.
TEST(Highlighter, HighlightLinesCountsAndRestartsEachCall) {
  const Highlighter h = small();
  const std::vector<std::string> lines{"ax\"b", "c\"d", std::string(engine::MAX_LINE_BYTES + 1, 'y'),
                                       "e"};
  EXPECT_TRUE(h.highlight_lines("", lines, 0).empty());
  const auto all = h.highlight_lines("", lines, 99);
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(h.highlight_lines("", lines, 2).size(), 2u);
  EXPECT_EQ(h.highlight_lines("", lines, 99), all);
  EXPECT_EQ(joined(all[0]), "ax\"b");
  EXPECT_TRUE(all[2].empty());  // too long: an engine error
  EXPECT_EQ(joined(all[3]), "e");
  // "x" is a keyword (B48EAD) and the string carries over to the next line (A3BE8C).
  EXPECT_EQ(all[0][1].text, "x");
  EXPECT_EQ(all[0][1].style.foreground, (engine::Color{0xB4, 0x8E, 0xAD, 0xFF}));
  EXPECT_EQ(all[1][0].text, "c\"");
  EXPECT_EQ(all[1][0].style.foreground, (engine::Color{0xA3, 0xBE, 0x8C, 0xFF}));
}

// Lines end after each line feed, which stays in the line, so CR LF stays whole and a last line
// without a feed still comes out. Joined spans must rebuild the text.
TEST(Highlighter, HighlightTextCutsAfterEachLineFeed) {
  const Highlighter h = small();
  const struct {
    std::string text;
    std::vector<std::string> lines;  // per line, the joined span texts
  } cases[] = {
      {"", {}},
      {"a\nb", {"a\n", "b"}},
      {"a\n", {"a\n"}},
      {"\n\n", {"\n", "\n"}},
      {"a\r\nb\r\n", {"a\r\n", "b\r\n"}},
  };
  for (const auto& c : cases) {
    const auto spans = h.highlight_text("txt", c.text);
    std::string all;
    for (const auto& l : c.lines) all += l;
    EXPECT_EQ(joined(spans), all) << c.text;
  }
  EXPECT_TRUE(h.highlight_text("", "").empty());
  // A failing line adds nothing; the others still come out.
  const std::string text = "x\n" + std::string(engine::MAX_LINE_BYTES + 1, 'y') + "\nx\"\n";
  // The overlong middle line adds no spans, yet the line after it still parses.
  EXPECT_EQ(joined(h.highlight_text("", text)), "x\nx\"\n");
}

// For built-in grammars, joined spans must equal the input byte for byte, including non-ASCII text
// and languages embedded in HTML.
TEST(Highlighter, SpansJoinBackToTheInputForRealGrammars) {
  const char* samples[][2] = {
      {"c", "#include <stdio.h>\nint main(void) {\n  printf(\"%d\\n\", 1); /* é */\n}\n"},
      {"py", "def f(x):\n    return f'{x}' # ü\n"},
      {"md", "# Title\n\n*a* `b`\n"},
      {"html", "<p style=\"color: red\">x</p>\n<script>let a = 1;</script>"},
  };
  for (const auto& s : samples) EXPECT_EQ(joined(highlighter().highlight_text(s[0], s[1])), s[1]) << s[0];
}

// An empty ThemeSet has no theme of that name, and the build must throw logic_error with this
// exact message. An empty Theme loads, and both colours fall back to the FALLBACK constants.
TEST(Highlighter, MissingThemeIsAFaultAndMissingColoursFallBack) {
  EXPECT_THROW(
      {
        try {
          small(engine::ThemeSet{}.get("base16-ocean.dark"));
        } catch (const std::logic_error& e) {
          EXPECT_STREQ(e.what(), "tema base16-ocean.dark não encontrado");
          throw;
        }
      },
      std::logic_error);
  const Highlighter h = small(engine::Theme{});
  EXPECT_EQ(h.foreground, FALLBACK_FOREGROUND);
  EXPECT_EQ(h.background, FALLBACK_BACKGROUND);
}

}  // namespace
}  // namespace highlight
