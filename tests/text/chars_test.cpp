/*
 * Checks which code points count as white space, with Unicode spaces in and zero-width and format
 * characters out, and how many terminal cells a character takes: 0, 1 or 2.
 */
#include "text/chars.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Chars, WhiteSpaceSet) {
  for (char32_t c : {U'\t', U'\n', U'\v', U'\f', U'\r', U' ', U'\u0085', U'\u00A0', U'\u1680', U'\u2000',
                     U'\u200A', U'\u2028', U'\u2029', U'\u202F', U'\u205F', U'\u3000'}) {
    EXPECT_TRUE(text::is_white_space(c)) << static_cast<unsigned>(c);
  }
  for (char32_t c : {U'a', U'\u200B', U'\u180E', U'\uFEFF', U'\u0008', U'\u200C'}) {
    EXPECT_FALSE(text::is_white_space(c)) << static_cast<unsigned>(c);
  }
}

TEST(Chars, CellWidth) {
  EXPECT_EQ(text::cell_width(U'a'), 1);
  EXPECT_EQ(text::cell_width(U'é'), 1);
  EXPECT_EQ(text::cell_width(U'中'), 2);
  EXPECT_EQ(text::cell_width(U'\U0001F600'), 2);
  EXPECT_EQ(text::cell_width(U'\u0301'), 0);  // combining acute accent
}

}  // namespace
