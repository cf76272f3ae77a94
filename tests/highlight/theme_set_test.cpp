// The built-in theme set: its keys, the themes it holds, and the editor's theme rule by rule.
#include "highlight/engine/theme_set.hpp"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace highlight::engine {
namespace {

// Checks the theme set built into the program: its keys in order, that each theme file of the data
// folder is among them, that each theme parses without warnings and colours a fixed list of scopes
// apart from plain text, and that lookups are exact. A set made from blobs compressed in the test
// shows how file names become keys. The editor theme is fetched once by editor_theme and then
// checked through its global settings, rule by rule against EDITOR_RULES, and through the styles
// it resolves for stacks the editor meets. stack_of splits a blank-separated stack for
// Theme::style_for, and rgb widens a 24-bit hex value into an opaque Color.
constexpr std::string_view EDITOR_THEME = "base16-ocean.dark";

// Each cast keeps the low 8 bits of the shifted value, so 0xC0C5CE gives r 0xC0, g 0xC5 and b
// 0xCE. Alpha is always 255, so this helper cannot express a translucent colour.
constexpr Color rgb(std::uint32_t hex) {
  return Color{static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
               static_cast<std::uint8_t>(hex), 255};
}

// Blank-separated scopes, outermost first.
std::vector<std::string_view> stack_of(std::string_view text) {
  std::vector<std::string_view> scopes;
  std::size_t i = 0;
  while (i < text.size()) {
    // find returns npos when no blank follows, and min turns that into the end of the text. With
    // doubled blanks, end equals i and the empty piece is skipped, so "a  b" gives {"a", "b"}.
    const std::size_t end = std::min(text.find(' ', i), text.size());
    if (end > i) scopes.push_back(text.substr(i, end - i));
    // On the last piece this steps one past size, which ends the loop.
    i = end + 1;
  }
  return scopes;
}

// Resolves a whole blank-separated stack, outermost scope first, through the theme's own rule
// matching.
Style style_of(const Theme& theme, std::string_view stack) { return theme.style_for(stack_of(stack)); }

const Theme& editor_theme() {
  // Built on first use and kept for the rest of the run. A missing key throws logic_error out of
  // the initialiser, which fails the test that called first. Because the static was never
  // initialised, the next call tries again.
  static const Theme theme = [] {
    auto taken = builtin_theme_set().get(EDITOR_THEME);
    if (!taken) throw std::logic_error("no editor theme");
    return *taken;
  }();
  return theme;
}

// Relative luminance in sRGB values, enough to tell light themes from dark ones.
int luminance(Color c) { return 2126 * c.r + 7152 * c.g + 722 * c.b; }

TEST(BuiltinThemeSet, HoldsTheSevenThemesByFileName) {
  // keys() must return exactly this sequence, which is in byte order with capitals before lower
  // case, since EXPECT_EQ also compares order.
  const std::vector<std::string_view> expected = {
      "InspiredGitHub",     "Solarized (dark)",     "Solarized (light)", "base16-eighties.dark",
      "base16-mocha.dark",  "base16-ocean.dark",    "base16-ocean.light",
  };
  const ThemeSet set = builtin_theme_set();
  EXPECT_EQ(set.keys(), expected);
  for (std::string_view key : expected) EXPECT_TRUE(set.contains(key)) << key;
}

// A theme file added to the folder but not to the build would silently be missing from the set.
TEST(BuiltinThemeSet, EmbedsEveryThemeFileOfTheDataFolder) {
  std::vector<std::string> files;
  // Only entries whose extension is exactly .tmTheme count. The stem drops that extension, and
  // sorting in byte order lets the list be compared with keys(), which the test above shows come
  // sorted.
  for (const auto& entry : std::filesystem::directory_iterator(PRAVELL_SOURCE_DIR "/data/themes")) {
    if (entry.path().extension() == ".tmTheme") files.push_back(entry.path().stem().string());
  }
  std::ranges::sort(files);
  const auto keys = builtin_theme_set().keys();
  // keys() gives string_views; they are copied into strings so both sides of EXPECT_EQ have the
  // same type.
  EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.end()), files);
}

TEST(BuiltinThemeSet, EveryThemeReadsCleanlyAndIsComplete) {
  // Scopes that every theme must colour apart from plain text.
  const std::string_view telling[] = {
      "source.c comment.line.double-slash.c",
      "source.c string.quoted.double.c",
      "source.c keyword.control.c",
      "source.c storage.type.c",
      "source.c constant.numeric.integer.c",
      "source.c constant.character.escape.c",
      "source.c meta.function.c entity.name.function.c",
      "source.python entity.name.class.python",
      "source.c invalid.illegal.c",
      "text.html.basic meta.tag entity.name.tag.html",
      "text.html.basic meta.tag entity.other.attribute-name.html",
      "text.html.markdown markup.heading.1.markdown entity.name.section.markdown",
      "source.diff markup.inserted.diff",
      "source.diff markup.deleted.diff",
  };
  const ThemeSet set = builtin_theme_set();
  int light_themes = 0;
  for (std::string_view key : set.keys()) {
    SCOPED_TRACE(key);
    const std::optional<Theme> theme = set.get(key);
    ASSERT_TRUE(theme);
    EXPECT_EQ(theme->name, key);
    // The streamed front() is evaluated only when the expectation fails, so it is never called on
    // an empty list.
    EXPECT_TRUE(theme->warnings.empty()) << theme->warnings.front();
    // ASSERT rather than EXPECT, because luminance further down dereferences both optionals.
    ASSERT_TRUE(theme->settings.foreground && theme->settings.background);
    EXPECT_TRUE(theme->settings.caret && theme->settings.selection && theme->settings.line_highlight &&
                theme->settings.gutter && theme->settings.gutter_foreground && theme->settings.invisibles &&
                theme->settings.find_highlight);
    // At least 40 rules per theme; the editor theme has 49.
    EXPECT_GE(theme->rules.size(), 40u);
    for (const ThemeRule& rule : theme->rules) {
      EXPECT_FALSE(rule.name.empty()) << rule.scope;
      // A rule that sets none of foreground, background or font style would change nothing, so
      // each rule must set one of them.
      EXPECT_TRUE(rule.foreground || rule.background || rule.font_style) << rule.scope;
    }
    const Style plain = theme->default_style();
    // Each telling stack must resolve to a style other than default_style, so every theme sets
    // comments, strings, keywords, escapes, tags and diff lines apart from plain text.
    for (std::string_view stack : telling) EXPECT_NE(style_of(*theme, stack), plain) << stack;
    // A theme counts as light when its background is brighter than its foreground. For example,
    // white scores 10000 × 255 = 2550000 and black scores 0.
    if (luminance(*theme->settings.background) > luminance(*theme->settings.foreground)) ++light_themes;
  }
  // The set must contain at least one light theme.
  EXPECT_GE(light_themes, 1);
}

TEST(BuiltinThemeSet, MissingKeysGiveNothing) {
  const ThemeSet set = builtin_theme_set();
  // Lookups are exact. The empty key, a prefix, a different case, the file suffix, a leading blank
  // and a shared family name all miss, and get gives nullopt rather than throwing.
  for (std::string_view key : {"", "base16-ocean", "Base16-Ocean.Dark", "base16-ocean.dark.tmTheme",
                               " base16-ocean.dark", "Solarized"}) {
    EXPECT_FALSE(set.contains(key)) << key;
    EXPECT_EQ(set.get(key), std::nullopt) << key;
  }
}

// Compressed blobs made in the test, for sets other than the built-in one.
struct Blobs {
  // Owning copies of the file names, kept apart from the blobs built from them.
  std::vector<std::string> names;
  std::vector<std::vector<unsigned char>> data;
  // Filled only after names and data are complete, so any view a Blob keeps into them is taken
  // after those vectors stop growing and reallocating.
  std::vector<embed::Blob> blobs;

  Blobs(std::initializer_list<std::pair<std::string_view, std::string_view>> files) {
    for (const auto& [name, text] : files) {
      // compressBound gives the worst-case output size. compress2 writes the real size back into
      // size at level 9, and the buffer is then shrunk to it.
      uLongf size = compressBound(static_cast<uLong>(text.size()));
      std::vector<unsigned char> packed(size);
      compress2(packed.data(), &size, reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size()), 9);
      packed.resize(size);
      names.emplace_back(name);
      data.push_back(std::move(packed));
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
      // The third field is the length of the uncompressed text.
      blobs.push_back(embed::Blob{names[i], data[i], files.begin()[i].second.size()});
    }
  }
};

// A minimal plist: a settings array holding one scope-less item whose only value is foreground
// #010203.
constexpr std::string_view TINY_THEME =
    "<plist><dict><key>settings</key><array><dict><key>settings</key><dict>"
    "<key>foreground</key><string>#010203</string></dict></dict></array></dict></plist>";

TEST(ThemeSet, KeysAreThemeFileNamesWithoutTheirSuffix) {
  // Of these six names only a.tmTheme and b.tmTheme qualify. .tmTheme has an empty stem,
  // c.tmTheme.bak and d.sublime-syntax end in another suffix, and e.tmtheme differs in case.
  const Blobs files{{"b.tmTheme", TINY_THEME},       {"a.tmTheme", TINY_THEME}, {".tmTheme", TINY_THEME},
                    {"c.tmTheme.bak", TINY_THEME},   {"d.sublime-syntax", "x"}, {"e.tmtheme", TINY_THEME}};
  const ThemeSet set{files.blobs};
  // Keys come out sorted even though b was given first.
  EXPECT_EQ(set.keys(), (std::vector<std::string_view>{"a", "b"}));
  EXPECT_FALSE(set.contains("c.tmTheme"));
  EXPECT_FALSE(set.contains("d"));
  const std::optional<Theme> theme = set.get("b");
  ASSERT_TRUE(theme);
  // #010203 reads as r 1, g 2 and b 3 with alpha 255.
  EXPECT_EQ(theme->settings.foreground, rgb(0x010203));
}

TEST(ThemeSet, AnUnreadableThemeIsAFault) {
  const Blobs files{{"broken.tmTheme", "<plist><dict><key>name</key></dict>"}};
  const ThemeSet set{files.blobs};
  // contains answers from the name alone, even though the document is unreadable.
  EXPECT_TRUE(set.contains("broken"));
  // get reads the document and throws logic_error when it fails to parse, unlike the nullopt it
  // gives for a missing key. The cast discards the result.
  EXPECT_THROW((void)set.get("broken"), std::logic_error);
}

TEST(EditorTheme, GlobalColours) {
  const Theme& theme = editor_theme();
  EXPECT_EQ(theme.settings.foreground, rgb(0xC0C5CE));
  EXPECT_EQ(theme.settings.background, rgb(0x2B303B));
  EXPECT_EQ(theme.settings.caret, rgb(0xC0C5CE));
  EXPECT_EQ(theme.settings.selection, rgb(0x4F5B66));
  EXPECT_EQ(theme.settings.line_highlight, rgb(0x343D46));
  EXPECT_EQ(theme.settings.gutter_foreground, rgb(0x65737E));
  const Style plain = theme.default_style();
  // default_style pairs the global foreground and background with font style 0.
  EXPECT_EQ(plain, (Style{rgb(0xC0C5CE), rgb(0x2B303B), 0}));
}

// One expected rule. foreground is required because every editor rule sets one, while background
// and font style may be absent.
struct RuleRow {
  std::string_view scope;
  std::uint32_t foreground;
  std::optional<std::uint32_t> background;
  std::optional<std::uint8_t> font_style;
};

constexpr std::optional<std::uint32_t> NO_BG;
constexpr std::optional<std::uint8_t> NO_FONT;
// An explicit font style of 0, which differs from NO_FONT. A rule with PLAIN sets plain text and
// so overrides an enclosing bold, as the heading row of the style test shows.
constexpr std::optional<std::uint8_t> PLAIN = 0;

// The editor theme's rules as stored, in order.
const RuleRow EDITOR_RULES[] = {
    {"variable.parameter.function", 0xC0C5CE, NO_BG, NO_FONT},
    {"comment, punctuation.definition.comment", 0x65737E, NO_BG, NO_FONT},
    {"punctuation.definition.string, punctuation.definition.variable, punctuation.definition.string, "
     "punctuation.definition.parameters, punctuation.definition.string, punctuation.definition.array",
     0xC0C5CE, NO_BG, NO_FONT},
    {"none", 0xC0C5CE, NO_BG, NO_FONT},
    {"keyword.operator", 0xC0C5CE, NO_BG, NO_FONT},
    {"keyword", 0xB48EAD, NO_BG, NO_FONT},
    {"variable, variable.other.dollar.only.js", 0xBF616A, NO_BG, NO_FONT},
    {"entity.name.function, meta.require, support.function.any-method, variable.function", 0x8FA1B3, NO_BG, NO_FONT},
    {"support.class, entity.name.class, entity.name.type.class", 0xEBCB8B, NO_BG, NO_FONT},
    {"meta.class", 0xEFF1F5, NO_BG, NO_FONT},
    {"keyword.other.special-method", 0x8FA1B3, NO_BG, NO_FONT},
    {"storage", 0xB48EAD, NO_BG, NO_FONT},
    {"support.function", 0x96B5B4, NO_BG, NO_FONT},
    {"string, constant.other.symbol, entity.other.inherited-class", 0xA3BE8C, NO_BG, NO_FONT},
    {"constant.numeric", 0xD08770, NO_BG, NO_FONT},
    {"none", 0xD08770, NO_BG, NO_FONT},
    {"none", 0xD08770, NO_BG, NO_FONT},
    {"constant", 0xD08770, NO_BG, NO_FONT},
    {"entity.name.tag", 0xBF616A, NO_BG, NO_FONT},
    {"entity.other.attribute-name", 0xD08770, NO_BG, NO_FONT},
    {"entity.other.attribute-name.id, punctuation.definition.entity", 0x8FA1B3, NO_BG, NO_FONT},
    {"meta.selector", 0xB48EAD, NO_BG, NO_FONT},
    {"none", 0xD08770, NO_BG, NO_FONT},
    {"markup.heading punctuation.definition.heading, entity.name.section", 0x8FA1B3, NO_BG, PLAIN},
    {"keyword.other.unit", 0xD08770, NO_BG, NO_FONT},
    {"markup.bold, punctuation.definition.bold", 0xEBCB8B, NO_BG, FONT_BOLD},
    {"markup.italic, punctuation.definition.italic", 0xB48EAD, NO_BG, FONT_ITALIC},
    {"markup.raw.inline", 0xA3BE8C, NO_BG, NO_FONT},
    {"string.other.link", 0xBF616A, NO_BG, NO_FONT},
    {"meta.link", 0xD08770, NO_BG, NO_FONT},
    {"meta.image", 0xD08770, NO_BG, NO_FONT},
    {"markup.list", 0xBF616A, NO_BG, NO_FONT},
    {"markup.quote", 0xD08770, NO_BG, NO_FONT},
    {"meta.separator", 0xC0C5CE, 0x4F5B66, NO_FONT},
    {"markup.inserted, markup.inserted.git_gutter", 0xA3BE8C, NO_BG, NO_FONT},
    {"markup.deleted, markup.deleted.git_gutter", 0xBF616A, NO_BG, NO_FONT},
    {"markup.changed, markup.changed.git_gutter", 0xB48EAD, NO_BG, NO_FONT},
    {"markup.ignored, markup.ignored.git_gutter", 0x4F5B66, NO_BG, NO_FONT},
    {"markup.untracked, markup.untracked.git_gutter", 0x4F5B66, NO_BG, NO_FONT},
    {"constant.other.color", 0x96B5B4, NO_BG, NO_FONT},
    {"string.regexp", 0x96B5B4, NO_BG, NO_FONT},
    {"constant.character.escape", 0x96B5B4, NO_BG, NO_FONT},
    {"punctuation.section.embedded, variable.interpolation", 0xAB7967, NO_BG, NO_FONT},
    {"invalid.illegal", 0x2B303B, 0xBF616A, NO_FONT},
    {"markup.deleted.git_gutter", 0xF92672, NO_BG, NO_FONT},
    {"markup.inserted.git_gutter", 0xA6E22E, NO_BG, NO_FONT},
    {"markup.changed.git_gutter", 0x967EFB, NO_BG, NO_FONT},
    {"markup.ignored.git_gutter", 0x565656, NO_BG, NO_FONT},
    {"markup.untracked.git_gutter", 0x565656, NO_BG, NO_FONT},
};

TEST(EditorTheme, HasTheRuleTableInOrder) {
  const Theme& theme = editor_theme();
  ASSERT_EQ(theme.rules.size(), std::size(EDITOR_RULES));
  // The literal count catches a rule dropped from both the theme file and EDITOR_RULES at once,
  // which the size comparison above would miss.
  ASSERT_EQ(theme.rules.size(), 49u);
  for (std::size_t i = 0; i < theme.rules.size(); ++i) {
    const ThemeRule& rule = theme.rules[i];
    const RuleRow& row = EDITOR_RULES[i];
    // Rules are numbered from 1 in failure messages, the numbering the none test below uses.
    SCOPED_TRACE("rule " + std::to_string(i + 1) + ": " + rule.name);
    // Scopes are compared verbatim, so repeated selectors and the blanks after commas must stay as
    // stored.
    EXPECT_EQ(rule.scope, row.scope);
    EXPECT_EQ(rule.foreground, rgb(row.foreground));
    // Background is compared as an optional, so an unexpected background on a NO_BG rule also
    // fails.
    EXPECT_EQ(rule.background, row.background ? std::optional(rgb(*row.background)) : std::nullopt);
    EXPECT_EQ(rule.font_style, row.font_style);
    EXPECT_FALSE(rule.name.empty());
  }
}

// `none` is stored as a scope name, so it colours only a scope called "none"; rule 23 wins the tie.
TEST(EditorTheme, NoneRulesMatchOnlyAScopeNamedNone) {
  const Theme& theme = editor_theme();
  // Rules 4, 16, 17 and 23 all select none. Rule 4 gives C0C5CE and the others D08770, so the
  // later rules win among equal matches.
  EXPECT_EQ(style_of(theme, "source.c none").foreground, rgb(0xD08770));
  // A scope that merely begins with the letters none does not match, since labels are matched
  // whole, so the plain foreground results.
  EXPECT_EQ(style_of(theme, "source.c nonexistent").foreground, rgb(0xC0C5CE));
  // none.thing matches because none is a whole leading label of it.
  EXPECT_EQ(style_of(theme, "source.c none.thing").foreground, rgb(0xD08770));
}

// A fully resolved style, so all three fields are required.
struct StyleRow {
  std::string_view stack;
  std::uint32_t foreground;
  std::uint32_t background;
  std::uint8_t font_style;
};

TEST(EditorTheme, StylesTheScopesTheEditorMeets) {
  // Worked cases: keyword.operator.assignment takes rule 5 over the later keyword rule 6, because
  // the longer selector is more specific. In the quoted Python string, the
  // punctuation.definition.string rule matches the deeper scope and beats the string rule.
  // invalid.illegal takes both colours from its rule, with a foreground equal to the global
  // background.
  const StyleRow rows[] = {
      {"source.c", 0xC0C5CE, 0x2B303B, 0},
      {"source.c keyword.control.c", 0xB48EAD, 0x2B303B, 0},
      {"source.c keyword.operator.assignment.c", 0xC0C5CE, 0x2B303B, 0},
      {"source.c storage.type.c", 0xB48EAD, 0x2B303B, 0},
      {"source.c comment.line.double-slash.c", 0x65737E, 0x2B303B, 0},
      {"source.c comment.line.double-slash.c punctuation.definition.comment.c", 0x65737E, 0x2B303B, 0},
      {"source.python string.quoted.double.python", 0xA3BE8C, 0x2B303B, 0},
      {"source.python string.quoted.double.python punctuation.definition.string.begin.python", 0xC0C5CE, 0x2B303B, 0},
      {"source.c string.quoted.double.c constant.character.escape.c", 0x96B5B4, 0x2B303B, 0},
      {"source.c constant.numeric.integer.decimal.c", 0xD08770, 0x2B303B, 0},
      {"source.c constant.language.c", 0xD08770, 0x2B303B, 0},
      {"source.c meta.function.c entity.name.function.c", 0x8FA1B3, 0x2B303B, 0},
      {"source.c support.function.c", 0x96B5B4, 0x2B303B, 0},
      {"source.js support.function.any-method.js", 0x8FA1B3, 0x2B303B, 0},
      {"source.js variable.other.readwrite.js", 0xBF616A, 0x2B303B, 0},
      {"source.python meta.function.parameters variable.parameter.function.python", 0xC0C5CE, 0x2B303B, 0},
      {"source.python meta.class.python", 0xEFF1F5, 0x2B303B, 0},
      {"source.python meta.class.python entity.name.class.python", 0xEBCB8B, 0x2B303B, 0},
      {"source.ruby string.quoted.double meta.interpolation punctuation.section.embedded.begin", 0xAB7967,
       0x2B303B, 0},
      {"source.c invalid.illegal.stray-bracket.c", 0x2B303B, 0xBF616A, 0},
      {"source.css meta.separator", 0xC0C5CE, 0x4F5B66, 0},
      {"text.html.basic meta.tag entity.name.tag.html", 0xBF616A, 0x2B303B, 0},
      {"text.html.basic meta.tag entity.other.attribute-name.id.html", 0x8FA1B3, 0x2B303B, 0},
      {"text.html.markdown markup.heading.1.markdown", 0xC0C5CE, 0x2B303B, 0},
      {"text.html.markdown markup.heading.1.markdown entity.name.section.markdown", 0x8FA1B3, 0x2B303B, 0},
      {"text.html.markdown markup.bold.markdown", 0xEBCB8B, 0x2B303B, FONT_BOLD},
      {"text.html.markdown markup.italic.markdown", 0xB48EAD, 0x2B303B, FONT_ITALIC},
      // The heading rule's explicit plain style beats the bold of an enclosing rule.
      {"text.html.markdown markup.bold.markdown markup.heading.markdown punctuation.definition.heading.markdown",
       0x8FA1B3, 0x2B303B, 0},
      {"text.html.markdown markup.bold.markdown markup.italic.markdown", 0xB48EAD, 0x2B303B, FONT_ITALIC},
      {"source.diff markup.inserted.diff", 0xA3BE8C, 0x2B303B, 0},
      {"source.diff markup.deleted.diff", 0xBF616A, 0x2B303B, 0},
      // Equal rank: the later gutter rule wins over the general one.
      {"source.diff markup.inserted.git_gutter", 0xA6E22E, 0x2B303B, 0},
  };
  const Theme& theme = editor_theme();
  for (const StyleRow& row : rows) {
    // Style equality covers foreground, background and font style together, so one expectation
    // checks a whole row.
    EXPECT_EQ(style_of(theme, row.stack), (Style{rgb(row.foreground), rgb(row.background), row.font_style}))
        << row.stack;
  }
}

}  // namespace
}  // namespace highlight::engine
