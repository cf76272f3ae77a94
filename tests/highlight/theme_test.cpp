// Reading `.tmTheme` files and resolving the style of scope stacks.
#include "highlight/engine/theme.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace highlight::engine {
namespace {

// A selector and a raw plist fragment that theme_xml pastes, unchanged, inside the rule's settings
// dict.
struct RuleText {
  std::string_view scope;
  std::string_view settings;  // the inside of the rule's settings dict
};

// Builds a plist key followed by a string value, both inserted verbatim without escaping.
std::string key(std::string_view k, std::string_view v) {
  return "<key>" + std::string(k) + "</key><string>" + std::string(v) + "</string>";
}

// A theme document with the given global settings and rules.
std::string theme_xml(std::string_view globals, const std::vector<RuleText>& rules) {
  // The first item of the settings array carries no scope and holds the global settings. The name
  // key comes before the array.
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
      "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      "<plist version=\"1.0\"><dict>\n" +
      key("name", "Harbor Dusk") + "<key>settings</key><array>\n<dict><key>settings</key><dict>" +
      std::string(globals) + "</dict></dict>\n";
  // Each rule becomes a dict holding a scope string and a settings dict, in the order given, which
  // later matters for ties.
  for (const RuleText& rule : rules) {
    xml += "<dict>" + key("scope", rule.scope) + "<key>settings</key><dict>" + std::string(rule.settings) +
           "</dict></dict>\n";
  }
  // A uuid key after the array shows that keys following the settings array are accepted.
  return xml + "</array>" + key("uuid", "0F3E7C2A") + "</dict></plist>\n";
}

// lineHighlight has eight hex digits, so its last pair is alpha. bracketsOptions and shadowWidth
// are not colours, and shadowWidth is an integer rather than a string.
constexpr std::string_view GLOBALS =
    "<key>background</key><string>#1B2430</string>"
    "<key>foreground</key><string>#D6DEE8</string>"
    "<key>caret</key><string>#F2C14E</string>"
    "<key>selection</key><string>#3A4A5E</string>"
    "<key>lineHighlight</key><string>#FFFFFF12</string>"
    "<key>invisibles</key><string>#4A5666</string>"
    "<key>bracketsOptions</key><string>underline</string>"
    "<key>shadowWidth</key><integer>6</integer>";

// On a parse failure this records a non-fatal failure and returns an empty Theme, so the calling
// test goes on. The ternary calls error() only when there is no theme.
Theme theme_of(std::string_view globals, const std::vector<RuleText>& rules) {
  auto theme = parse_tmtheme(theme_xml(globals, rules));
  EXPECT_TRUE(theme) << (theme ? "" : theme.error());
  return theme ? *theme : Theme{};
}

// Same split as in the theme set test: blanks separate scopes, empty pieces are dropped, and ""
// gives an empty stack.
Style style_of(const Theme& theme, std::string_view stack) {
  std::vector<std::string_view> scopes;
  std::size_t i = 0;
  while (i < stack.size()) {
    const std::size_t end = std::min(stack.find(' ', i), stack.size());
    if (end > i) scopes.push_back(stack.substr(i, end - i));
    i = end + 1;
  }
  return theme.style_for(scopes);
}

// 0x1B2430 gives r 0x1B, g 0x24 and b 0x30, always with alpha 255.
constexpr Color rgb(std::uint32_t hex) {
  return Color{static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
               static_cast<std::uint8_t>(hex), 255};
}

TEST(ParseTmTheme, ReadsGlobalSettingsAndRules) {
  const Theme theme = theme_of(GLOBALS, {{"comment, punctuation.definition.comment",
                                          "<key>foreground</key><string>#7C8A9C</string>"
                                          "<key>fontStyle</key><string>italic</string>"},
                                         {"string", "<key>background</key><string> #9ccb7a </string>"}});
  EXPECT_EQ(theme.name, "Harbor Dusk");
  EXPECT_TRUE(theme.warnings.empty());
  EXPECT_EQ(theme.settings.background, rgb(0x1B2430));
  EXPECT_EQ(theme.settings.foreground, rgb(0xD6DEE8));
  EXPECT_EQ(theme.settings.caret, rgb(0xF2C14E));
  EXPECT_EQ(theme.settings.selection, rgb(0x3A4A5E));
  // The eighth-digit pair 12 becomes alpha instead of the usual 255.
  EXPECT_EQ(theme.settings.line_highlight, (Color{0xFF, 0xFF, 0xFF, 0x12}));
  EXPECT_EQ(theme.settings.invisibles, rgb(0x4A5666));
  // A setting absent from the file stays nullopt instead of taking a default.
  EXPECT_EQ(theme.settings.gutter, std::nullopt);
  EXPECT_EQ(theme.settings.brackets_options, "underline");
  // Non-colour settings are kept as text, and the integer 6 comes back as the string "6".
  EXPECT_EQ(theme.settings.shadow_width, "6");

  ASSERT_EQ(theme.rules.size(), 2u);
  EXPECT_EQ(theme.rules[0].scope, "comment, punctuation.definition.comment");
  EXPECT_EQ(theme.rules[0].foreground, rgb(0x7C8A9C));
  EXPECT_EQ(theme.rules[0].background, std::nullopt);
  EXPECT_EQ(theme.rules[0].font_style, FONT_ITALIC);
  EXPECT_EQ(theme.rules[1].foreground, std::nullopt);
  EXPECT_EQ(theme.rules[1].background, rgb(0x9CCB7A));
  EXPECT_EQ(theme.rules[1].font_style, std::nullopt);
}

TEST(ParseTmTheme, SkipsBadValuesAndRulesWithWarnings) {
  // Expected outcomes: "white" is not a hex colour, so the global foreground is dropped with a
  // warning. "#12345" has five digits, so only that value is dropped and the rule keeps bold.
  // "(string" is an unreadable selector, so the whole rule is dropped. The empty scope and empty
  // fontStyle are kept, and the unknown key is ignored without a warning.
  const Theme theme = theme_of("<key>foreground</key><string>white</string>",
                               {{"string", "<key>foreground</key><string>#12345</string>"
                                           "<key>fontStyle</key><string>bold</string>"},
                                {"(string", "<key>foreground</key><string>#123456</string>"},
                                {"", "<key>fontStyle</key><string></string>"},
                                {"keyword", "<key>fontStyle</key><string>normal</string>"
                                            "<key>unknown</key><dict/>"}});
  EXPECT_EQ(theme.settings.foreground, std::nullopt);
  ASSERT_EQ(theme.rules.size(), 3u);
  EXPECT_EQ(theme.rules[0].foreground, std::nullopt);
  EXPECT_EQ(theme.rules[0].font_style, FONT_BOLD);
  EXPECT_EQ(theme.rules[1].scope, "");
  // An empty fontStyle reads as an explicit 0, not as absent, just like "normal" at the next
  // check.
  EXPECT_EQ(theme.rules[1].font_style, 0);
  EXPECT_EQ(theme.rules[2].font_style, 0);
  // Warnings follow document order: the globals first, then the rules.
  ASSERT_EQ(theme.warnings.size(), 3u);
  EXPECT_NE(theme.warnings[0].find("white"), std::string::npos);
  EXPECT_NE(theme.warnings[1].find("#12345"), std::string::npos);
  EXPECT_NE(theme.warnings[2].find("(string"), std::string::npos);
}

TEST(ParseTmTheme, MergesScopeLessItemsAndAcceptsScopeArrays) {
  const std::string xml =
      "<plist><dict><key>settings</key><array>"
      "<dict><key>scope</key><array><string>string</string><string>comment</string></array>"
      "<key>settings</key><dict><key>foreground</key><string>#010203</string></dict></dict>"
      "<dict><key>settings</key><dict><key>foreground</key><string>#111111</string>"
      "<key>background</key><string>#222222</string></dict></dict>"
      "<dict><key>settings</key><dict><key>foreground</key><string>#333333</string></dict></dict>"
      "</array></dict></plist>";
  auto theme = parse_tmtheme(xml);
  ASSERT_TRUE(theme) << theme.error();
  // The scope-less items fold into the global settings in order. The later foreground 333333
  // replaces 111111, while the background 222222 set only once is kept.
  EXPECT_EQ(theme->settings.foreground, rgb(0x333333));
  EXPECT_EQ(theme->settings.background, rgb(0x222222));
  ASSERT_EQ(theme->rules.size(), 1u);
  // A scope given as an array is joined with ", " into one selector text.
  EXPECT_EQ(theme->rules[0].scope, "string, comment");
  EXPECT_EQ(theme->warnings.size(), 2u);
}

TEST(ParseTmTheme, FailsOnBrokenDocumentsOnly) {
  // Only structural faults fail the parse. A key with no value is reported at its position: column
  // 29 is where </dict> starts after the lone name key. A non-dict root, and a settings entry that
  // is missing or not an array, also fail.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"<plist><dict><key>name</key></dict></plist>", "line 1, column 29"},
      {"<plist><array/></plist>", "must be a <dict>"},
      {"<plist><dict><key>name</key><string>x</string></dict></plist>", "no settings array"},
      {"<plist><dict><key>settings</key><dict/></dict></plist>", "no settings array"},
  };
  for (auto [xml, message] : cases) {
    auto theme = parse_tmtheme(xml);
    ASSERT_FALSE(theme) << xml;
    EXPECT_NE(theme.error().find(message), std::string::npos) << theme.error();
  }
}

struct StyleCase {
  std::string_view stack;
  Color foreground;
  Color background;
  std::uint8_t font_style;
};

// Checks the three properties separately, so a failure names the property that differs.
void expect_styles(const Theme& theme, const std::vector<StyleCase>& cases) {
  for (const StyleCase& c : cases) {
    const Style style = style_of(theme, c.stack);
    EXPECT_EQ(style.foreground, c.foreground) << c.stack;
    EXPECT_EQ(style.background, c.background) << c.stack;
    EXPECT_EQ(style.font_style, c.font_style) << c.stack;
  }
}

TEST(StyleFor, ResolvesEachPropertyFromItsBestRule) {
  // Properties resolve independently: for the interpolation stack, string gives the foreground and
  // meta.interpolation the background. The escape rule's two-level selector beats the italic
  // string.quoted.single rule and sets font style 0 through its empty fontStyle. An escape outside
  // a string matches no rule and keeps the globals.
  const Theme theme = theme_of(GLOBALS, {{"string", "<key>foreground</key><string>#9CCB7A</string>"},
                                         {"meta.interpolation", "<key>background</key><string>#2A3646</string>"},
                                         {"string.quoted.single", "<key>fontStyle</key><string>italic</string>"},
                                         {"string constant.character.escape",
                                          "<key>foreground</key><string>#F2C14E</string>"
                                          "<key>fontStyle</key><string></string>"}});
  const Color fg = rgb(0xD6DEE8);
  const Color bg = rgb(0x1B2430);
  expect_styles(theme, {
                           {"source.x", fg, bg, 0},
                           {"", fg, bg, 0},
                           {"source.x string.quoted.double", rgb(0x9CCB7A), bg, 0},
                           {"source.x string.quoted.single", rgb(0x9CCB7A), bg, FONT_ITALIC},
                           {"source.x string.quoted.single constant.character.escape", rgb(0xF2C14E), bg, 0},
                           {"source.x string.quoted.double meta.interpolation", rgb(0x9CCB7A), rgb(0x2A3646), 0},
                           {"source.x constant.character.escape", fg, bg, 0},
                       });
}

TEST(StyleFor, DeeperContextBeatsTiesAndLaterRulesWinTies) {
  const std::vector<RuleText> rules = {
      {"variable", "<key>foreground</key><string>#A0C4FF</string>"},
      {"meta.call", "<key>background</key><string>#22303C</string><key>fontStyle</key><string>bold</string>"},
      {"variable.function", "<key>fontStyle</key><string></string>"},
      {"source meta variable", "<key>foreground</key><string>#FFD6A5</string>"},
      {"variable", "<key>foreground</key><string>#CAFFBF</string>"},
  };
  // Foreground: "source meta variable" matches three levels, so it beats the later, shallower
  // "variable". Background 22303C comes from meta.call. variable.function's empty fontStyle
  // matches a deeper scope than meta.call's bold, giving 0.
  const std::string_view stack = "source.pbl meta.call.pbl variable.function.pbl";
  expect_styles(theme_of(GLOBALS, rules), {{stack, rgb(0xFFD6A5), rgb(0x22303C), 0},
                                           {"source.pbl meta.call.pbl", rgb(0xD6DEE8), rgb(0x22303C), FONT_BOLD}});
  std::vector<RuleText> without_context = rules;
  // Removing the context rule leaves the two equal "variable" rules, and the later one, CAFFBF,
  // wins the tie.
  without_context.erase(without_context.begin() + 3);
  expect_styles(theme_of(GLOBALS, without_context), {{stack, rgb(0xCAFFBF), rgb(0x22303C), 0}});
}

TEST(StyleFor, AFontStyleReplacesRatherThanAdds) {
  const Theme theme = theme_of(GLOBALS, {{"comment", "<key>fontStyle</key><string>italic</string>"},
                                         {"comment.line", "<key>fontStyle</key><string>bold</string>"},
                                         {"constant", "<key>fontStyle</key><string>italic</string>"},
                                         {"constant.numeric", "<key>foreground</key><string>#E39B5F</string>"}});
  const Color fg = rgb(0xD6DEE8);
  const Color bg = rgb(0x1B2430);
  // comment.line gives bold alone, not bold plus the italic of comment. constant.numeric sets only
  // a foreground, so the font style falls back to constant's italic.
  expect_styles(theme, {{"source.x comment.line.x", fg, bg, FONT_BOLD},
                        {"source.x comment.block.x", fg, bg, FONT_ITALIC},
                        {"source.x constant.numeric.x", rgb(0xE39B5F), bg, FONT_ITALIC}});
}

TEST(StyleFor, EmptySelectorRanksLowestAndExclusionsApply) {
  const Theme theme = theme_of(GLOBALS, {{"string", "<key>foreground</key><string>#111111</string>"},
                                         {"", "<key>foreground</key><string>#222222</string>"},
                                         {"source - comment", "<key>fontStyle</key><string>underline</string>"}});
  const Color bg = rgb(0x1B2430);
  // The empty selector matches every stack but ranks below any real match, so string.x keeps
  // 111111. "source - comment" underlines the string but not the comment, and it never applies to
  // text.x, which lacks source.
  expect_styles(theme, {{"source.x string.x", rgb(0x111111), bg, FONT_UNDERLINE},
                        {"source.x comment.x", rgb(0x222222), bg, 0},
                        {"text.x", rgb(0x222222), bg, 0}});
}

TEST(StyleFor, CompositesAlphaAndFallsBackWithoutGlobals) {
  const Theme translucent =
      theme_of("<key>background</key><string>#000000</string><key>foreground</key><string>#FFFFFF80</string>",
               {{"meta.embedded", "<key>background</key><string>#FF000080</string>"},
                {"string", "<key>foreground</key><string>#00FF0080</string>"}});
  // Alpha composites over the layer below. Foreground FFFFFF80 over black gives 255 × 128/255 =
  // 128 per channel. Background FF000080 over black gives (128, 0, 0). That foreground over the
  // new background gives r = 255 × 128/255 + 128 × 127/255 ≈ 191.7, which becomes 192. The string
  // green 00FF0080 gives (64, 128, 0) the same way.
  expect_styles(translucent, {{"source.x", Color{128, 128, 128, 255}, rgb(0x000000), 0},
                              {"source.x meta.embedded.x", Color{192, 128, 128, 255}, Color{128, 0, 0, 255}, 0},
                              {"source.x meta.embedded.x string.x", Color{64, 128, 0, 255}, Color{128, 0, 0, 255}, 0}});

  const Theme bare = theme_of("<key>background</key><string>#11223380</string>", {});
  // A translucent global background comes out as its own RGB with full alpha, since there is
  // nothing beneath it. A missing foreground falls back to DEFAULT_FOREGROUND.
  expect_styles(bare, {{"source.x", DEFAULT_FOREGROUND, rgb(0x112233), 0}});
  const Theme empty = theme_of("", {});
  expect_styles(empty, {{"source.x", DEFAULT_FOREGROUND, DEFAULT_BACKGROUND, 0}});
}

// The quick test by first labels may only reject rules that cannot match.
TEST(StyleFor, HeadsNeverRejectAMatchingSelector) {
  const std::string_view selectors[] = {
      "string", "string.quoted", "string.quoted.double.c", "source.c", "source", "source.c string",
      "meta.function entity.name", "comment, -comment", "-comment", "", "source - comment",
      "string & meta", "(string, comment) | keyword.operator", "L:source.c string", "a.", "none",
      "entity.name.function, variable.function", "markup.heading punctuation.definition.heading",
  };
  const std::string_view stacks[] = {
      "", "source.c", "source.c++", "source.c string.quoted.double.c", "source.c.embedded meta.function.c",
      "text.html meta.function.js entity.name.function.js", "source.x comment.line.x", "a. a.b",
      "source.python string.quoted meta.interpolation", "none", "text.md markup.heading.1 punctuation.definition.heading",
      "source.c keyword.operator.assignment.c", "source.c variable.function.c",
  };
  for (std::string_view text : selectors) {
    const auto selector = parse_selector(text);
    ASSERT_TRUE(selector) << text;
    // selector_heads gives a 64-bit mask of heads that any matching stack must carry, or ALL_HEADS
    // when it cannot rule anything out.
    const std::uint64_t needed = selector_heads(selector->root);
    for (std::string_view stack_text : stacks) {
      std::vector<std::string_view> stack;
      // This split keeps empty pieces, unlike style_of, but none of these stacks has doubled
      // blanks, and "" yields an empty stack.
      for (std::size_t i = 0; i < stack_text.size();) {
        const std::size_t end = std::min(stack_text.find(' ', i), stack_text.size());
        stack.push_back(stack_text.substr(i, end - i));
        i = end + 1;
      }
      // Pairs that do not match are skipped: the mask only promises never to reject a match, not
      // to reject every non-match.
      if (!selector->matches(stack)) continue;
      EXPECT_TRUE(needed == ALL_HEADS || (needed & scope_heads(stack)) != 0) << text << " | " << stack_text;
    }
  }
  const auto keyword_operator = parse_selector("keyword.operator");
  const std::vector<std::string_view> control = {"source.c", "keyword.control.c"};
  // Even though both sides begin with keyword, the masks share no bit. This shows the quick test
  // does reject something, which a mask that always answered ALL_HEADS would not.
  EXPECT_EQ(selector_heads(keyword_operator->root) & scope_heads(control), 0u);
}

}  // namespace
}  // namespace highlight::engine
