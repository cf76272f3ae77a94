/*
 * Checks the UTF-8 helpers on valid and malformed byte strings. to_display replaces each maximal
 * invalid subpart with one U+FFFD, and char_count counts each such subpart as one character.
 * is_valid is false for exactly the rows that need a replacement. byte_offset, encode and decode
 * are checked on characters of one to four bytes.
 */
#include "text/utf8.hpp"

#include <gtest/gtest.h>

namespace {

struct DisplayCase {
  std::string bytes;
  std::string shown;
  bool valid;
  std::size_t chars;
};

TEST(Utf8, DisplayValidityAndCount) {
  const DisplayCase cases[] = {
      {"", "", true, 0},
      {"abc", "abc", true, 3},
      {"ação", "ação", true, 4},
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", true, 1},  // beyond U+FFFF
      {"\xEF\xBF\xBD", "\xEF\xBF\xBD", true, 1},          // a literal U+FFFD is valid
      {"a\xFF" "b", "a\uFFFD" "b", false, 3},
      {"\xC3", "\uFFFD", false, 1},                       // truncated
      {"\xE2\x82", "\uFFFD", false, 1},                   // one maximal subpart, one U+FFFD
      {"\xC0\xAF", "\uFFFD\uFFFD", false, 2},             // overlong
      {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD", false, 3},   // surrogate
      {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD", false, 4},  // beyond U+10FFFF
      {"\x80\x80", "\uFFFD\uFFFD", false, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    EXPECT_EQ(text::to_display(c.bytes), c.shown);
    EXPECT_EQ(text::is_valid(c.bytes), c.valid);
    EXPECT_EQ(text::char_count(c.bytes), c.chars);
  }
}

TEST(Utf8, ByteOffsetOfColumn) {
  const std::string line = "aé😀b";  // 1 + 2 + 4 + 1 bytes
  // Columns past the last character stop at the line's byte size, 8, instead of running past the
  // end.
  const std::size_t expected[] = {0, 1, 3, 7, 8, 8, 8};
  for (std::size_t col = 0; col < std::size(expected); ++col) {
    EXPECT_EQ(text::byte_offset(line, col), expected[col]) << "column " << col;
  }
}

TEST(Utf8, EncodeDecodeRoundTrip) {
  // The last value is the highest Unicode code point, so the round trip covers one-, two-, three-
  // and four-byte encodings.
  for (char32_t c : {U'a', U'\u00E9', U'\u20AC', U'\U0001F600', U'\U0010FFFF'}) {
    const std::string s = text::encode(c);
    EXPECT_EQ(text::decode(s), std::u32string(1, c));
  }
}

}  // namespace
