#include "text/case.hpp"

#include <gtest/gtest.h>

namespace {

struct CaseRow {
  const char* in;
  const char* out;
};

TEST(Case, LowerWholeText) {
  const CaseRow rows[] = {
      {"ABC xyz", "abc xyz"},
      {"ÉBANO.txt", "ébano.txt"},
      {"\u0130stanbul", "i\u0307stanbul"},   // İ becomes two characters
      {"ΟΔΟΣ", "οδος"},                       // final sigma at the end of a word
      {"ΣΑΣ ΣΑΣ.", "σας σας."},
      {"Σ", "σ"},                              // no cased letter before: not final
      {"AΣB", "aσb"},                          // inside a word
      {"AΣ'", "aς'"},                          // case-ignorable after does not count
      {"", ""},
  };
  for (const auto& r : rows) EXPECT_EQ(text::to_lower(r.in), r.out) << r.in;
}

TEST(Case, LowerFirstOfOneCharacter) {
  EXPECT_EQ(text::lower_first(U'A'), U'a');
  EXPECT_EQ(text::lower_first(U'\u0130'), U'i');
  EXPECT_EQ(text::lower_first(U'\u03A3'), U'\u03C3');
  EXPECT_EQ(text::lower_first(U'\u00C9'), U'\u00E9');
  EXPECT_EQ(text::lower_first(U'1'), U'1');
}

TEST(Case, LowerEachKeepsOneCharacterPerCharacter) {
  EXPECT_EQ(text::lower_each("A\u0130\u03A3x"), U"ai\u03C3x");  // no final sigma, İ stays one character
  EXPECT_EQ(text::lower_each(""), U"");
}

TEST(Case, UpperWholeText) {
  const CaseRow rows[] = {
      {"explorer", "EXPLORER"},
      {"straße", "STRASSE"},
      {"\uFB01m", "FIM"},
      {"ação", "AÇÃO"},
      {"\u1F80", "\u1F08\u0399"},
      {"\u0149", "\u02BCN"},
  };
  for (const auto& r : rows) EXPECT_EQ(text::to_upper(r.in), r.out) << r.in;
}

}  // namespace
