// The property-list reader: values, XML details themes use, and errors that say where.
#include "highlight/engine/plist.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace highlight::engine {
namespace {

// Covers an XML declaration, a DOCTYPE, comments before the root and between entries, named,
// decimal and hex entities, a string spread over several lines, every value kind in both
// self-closing and empty-pair forms, CDATA, and a repeated key.
constexpr std::string_view DOCUMENT = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<!-- a comment before the root -->
<plist version="1.0">
<dict>
  <key>name</key> <string>  Fish &amp; Chips &lt;&gt; &quot;x&quot; &apos;y&apos; &#65;&#x42;&#xE9; </string>
  <!-- a comment between entries -->
  <key>scope</key> <string>source.x
    string,
    comment</string>
  <key>list</key>
  <array>
    <integer>12</integer>
    <real>1.5</real>
    <true/>
    <false></false>
    <string/>
    <dict/>
    <array></array>
    <string><![CDATA[a <b> & c]]></string>
  </array>
  <key>dup</key> <string>first</string>
  <key>other</key> <string>o</string>
  <key>dup</key> <string>second</string>
</dict>
</plist>
)";

TEST(Plist, ReadsValuesEntitiesAndIgnorableParts) {
  auto root = parse_plist(DOCUMENT);
  ASSERT_TRUE(root) << root.error();
  ASSERT_EQ(root->kind, PlistKind::dict);
  EXPECT_EQ(root->line, 5u);
  ASSERT_NE(root->find("name"), nullptr);
  // Surrounding spaces are kept, and &#xE9; is written as its two-byte UTF-8 form.
  EXPECT_EQ(root->find("name")->text, "  Fish & Chips <> \"x\" 'y' AB\xC3\xA9 ");
  // Line breaks and indentation inside a string are kept as written.
  EXPECT_EQ(root->find("scope")->text, "source.x\n    string,\n    comment");
  EXPECT_EQ(root->find("missing"), nullptr);

  const PlistValue* list = root->find("list");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->kind, PlistKind::array);
  // Eight items, counting the empty string, dict and array written as <string/>, <dict/> and
  // <array></array>.
  ASSERT_EQ(list->items.size(), 8u);
  EXPECT_EQ(list->items[0].kind, PlistKind::integer);
  EXPECT_EQ(list->items[0].text, "12");
  EXPECT_EQ(list->items[1].kind, PlistKind::real);
  EXPECT_EQ(list->items[2].kind, PlistKind::boolean);
  // Booleans keep their element name as text.
  EXPECT_EQ(list->items[2].text, "true");
  EXPECT_EQ(list->items[3].text, "false");
  EXPECT_EQ(list->items[4].kind, PlistKind::string);
  EXPECT_EQ(list->items[4].text, "");
  EXPECT_EQ(list->items[5].kind, PlistKind::dict);
  EXPECT_TRUE(list->items[5].entries.empty());
  EXPECT_EQ(list->items[6].kind, PlistKind::array);
  // CDATA text is taken as is, with no entity or tag handling. Its line is 20, where the enclosing
  // <string> starts.
  EXPECT_EQ(list->items[7].text, "a <b> & c");
  EXPECT_EQ(list->items[7].line, 20u);

  // A repeated key keeps its last value, in the place of the first.
  ASSERT_EQ(root->entries.size(), 5u);
  // The entries are name, scope, list, dup and other, so index 3 is the first "dup".
  EXPECT_EQ(root->entries[3].first, "dup");
  EXPECT_EQ(root->entries[3].second.text, "second");
}

// A byte order mark is skipped, and a dict may stand as the root without a plist wrapper.
TEST(Plist, AcceptsABareRootAndAByteOrderMark) {
  auto bare = parse_plist("\xEF\xBB\xBF<dict><key>a</key><string>b</string></dict>");
  ASSERT_TRUE(bare) << bare.error();
  EXPECT_EQ(bare->find("a")->text, "b");
}

struct ErrorCase {
  std::string_view xml;
  std::string_view message;  // a part of the expected error
};

// Columns count from 1. For example, in "<dict><key>a</key><string>x</dict>", the "<" of "</dict>"
// is byte 28: 6 + 12 + 8 + 1 bytes come before it.
TEST(Plist, ErrorsSayWhere) {
  const ErrorCase cases[] = {
      {"", "line 1, column 1: unexpected end"},
      {"<plist>\n<dict>\n  <key>a</key>\n</plist>", "line 4, column 1: key \"a\" has no value"},
      {"<plist><dict><key>a</key></dict></plist>", "column 26: key \"a\" has no value"},
      {"<plist>\n<dict>\n<string>x</string>", "line 3, column 1: expected <key>"},
      {"<dict><key>a</key><string>x</dict>", "column 28: unexpected tag inside <string>"},
      {"<dict><key>a</key><string>x", "column 19: unterminated <string>"},
      {"<dict><key>a</key><string>&bogus;</string></dict>", "column 27: unknown entity &bogus;"},
      {"<dict><key>a</key><string>&#xD800;</string></dict>", "invalid character reference"},
      {"<dict><key>a</key><string>&#0;</string></dict>", "invalid character reference"},
      {"<dict><key>a</key><string>&amp</string></dict>", "malformed entity"},
      {"<dict><key>a</key><color>x</color></dict>", "column 19: unknown element <color>"},
      {"<array>\n  text\n</array>", "line 2, column 3: unexpected text"},
      {"<plist><dict/></plist><dict/>", "column 23: unexpected content after"},
      {"<plist></plist>", "<plist> holds no value"},
      {"<plist><dict/><dict/></plist>", "column 15: expected </plist>"},
      {"<!-- open", "unterminated comment"},
      {"<dict><key>a</key><true>x</true></dict>", "<true> must be empty"},
      {"<dict", "unterminated tag <dict>"},
      {"<array></dict>", "expected </array>"},
  };
  for (const ErrorCase& c : cases) {
    auto value = parse_plist(c.xml);
    ASSERT_FALSE(value) << c.xml;
    // Only a substring is checked, so messages may carry more text around the expected part.
    EXPECT_NE(value.error().find(c.message), std::string::npos) << c.xml << "\n  got: " << value.error();
  }
}

}  // namespace
}  // namespace highlight::engine
