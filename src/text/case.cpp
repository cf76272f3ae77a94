// Case mapping: utf8proc's simple mappings, completed by the small tables below.
#include "text/case.hpp"

#include <algorithm>
#include <iterator>
#include <utf8proc.h>
#include <vector>

#include "text/utf8.hpp"

namespace text {
namespace {

// One entry per character whose upper case is several characters; to_upper binary searches by
// from, so the table must stay sorted.
struct SpecialUpper {
  char32_t from;
  std::u32string_view to;
};

// The unconditional multi-character upper-case entries of Unicode's SpecialCasing, sorted by `from`.
constexpr SpecialUpper SPECIAL_UPPER[] = {
    {0x00DF, U"\u0053\u0053"}, {0x0149, U"\u02BC\u004E"}, {0x01F0, U"\u004A\u030C"},
    {0x0390, U"\u0399\u0308\u0301"}, {0x03B0, U"\u03A5\u0308\u0301"}, {0x0587, U"\u0535\u0552"},
    {0x1E96, U"\u0048\u0331"}, {0x1E97, U"\u0054\u0308"}, {0x1E98, U"\u0057\u030A"},
    {0x1E99, U"\u0059\u030A"}, {0x1E9A, U"\u0041\u02BE"}, {0x1F50, U"\u03A5\u0313"},
    {0x1F52, U"\u03A5\u0313\u0300"}, {0x1F54, U"\u03A5\u0313\u0301"}, {0x1F56, U"\u03A5\u0313\u0342"},
    {0x1F80, U"\u1F08\u0399"}, {0x1F81, U"\u1F09\u0399"}, {0x1F82, U"\u1F0A\u0399"},
    {0x1F83, U"\u1F0B\u0399"}, {0x1F84, U"\u1F0C\u0399"}, {0x1F85, U"\u1F0D\u0399"},
    {0x1F86, U"\u1F0E\u0399"}, {0x1F87, U"\u1F0F\u0399"}, {0x1F88, U"\u1F08\u0399"},
    {0x1F89, U"\u1F09\u0399"}, {0x1F8A, U"\u1F0A\u0399"}, {0x1F8B, U"\u1F0B\u0399"},
    {0x1F8C, U"\u1F0C\u0399"}, {0x1F8D, U"\u1F0D\u0399"}, {0x1F8E, U"\u1F0E\u0399"},
    {0x1F8F, U"\u1F0F\u0399"}, {0x1F90, U"\u1F28\u0399"}, {0x1F91, U"\u1F29\u0399"},
    {0x1F92, U"\u1F2A\u0399"}, {0x1F93, U"\u1F2B\u0399"}, {0x1F94, U"\u1F2C\u0399"},
    {0x1F95, U"\u1F2D\u0399"}, {0x1F96, U"\u1F2E\u0399"}, {0x1F97, U"\u1F2F\u0399"},
    {0x1F98, U"\u1F28\u0399"}, {0x1F99, U"\u1F29\u0399"}, {0x1F9A, U"\u1F2A\u0399"},
    {0x1F9B, U"\u1F2B\u0399"}, {0x1F9C, U"\u1F2C\u0399"}, {0x1F9D, U"\u1F2D\u0399"},
    {0x1F9E, U"\u1F2E\u0399"}, {0x1F9F, U"\u1F2F\u0399"}, {0x1FA0, U"\u1F68\u0399"},
    {0x1FA1, U"\u1F69\u0399"}, {0x1FA2, U"\u1F6A\u0399"}, {0x1FA3, U"\u1F6B\u0399"},
    {0x1FA4, U"\u1F6C\u0399"}, {0x1FA5, U"\u1F6D\u0399"}, {0x1FA6, U"\u1F6E\u0399"},
    {0x1FA7, U"\u1F6F\u0399"}, {0x1FA8, U"\u1F68\u0399"}, {0x1FA9, U"\u1F69\u0399"},
    {0x1FAA, U"\u1F6A\u0399"}, {0x1FAB, U"\u1F6B\u0399"}, {0x1FAC, U"\u1F6C\u0399"},
    {0x1FAD, U"\u1F6D\u0399"}, {0x1FAE, U"\u1F6E\u0399"}, {0x1FAF, U"\u1F6F\u0399"},
    {0x1FB2, U"\u1FBA\u0399"}, {0x1FB3, U"\u0391\u0399"}, {0x1FB4, U"\u0386\u0399"},
    {0x1FB6, U"\u0391\u0342"}, {0x1FB7, U"\u0391\u0342\u0399"}, {0x1FBC, U"\u0391\u0399"},
    {0x1FC2, U"\u1FCA\u0399"}, {0x1FC3, U"\u0397\u0399"}, {0x1FC4, U"\u0389\u0399"},
    {0x1FC6, U"\u0397\u0342"}, {0x1FC7, U"\u0397\u0342\u0399"}, {0x1FCC, U"\u0397\u0399"},
    {0x1FD2, U"\u0399\u0308\u0300"}, {0x1FD3, U"\u0399\u0308\u0301"}, {0x1FD6, U"\u0399\u0342"},
    {0x1FD7, U"\u0399\u0308\u0342"}, {0x1FE2, U"\u03A5\u0308\u0300"}, {0x1FE3, U"\u03A5\u0308\u0301"},
    {0x1FE4, U"\u03A1\u0313"}, {0x1FE6, U"\u03A5\u0342"}, {0x1FE7, U"\u03A5\u0308\u0342"},
    {0x1FF2, U"\u1FFA\u0399"}, {0x1FF3, U"\u03A9\u0399"}, {0x1FF4, U"\u038F\u0399"},
    {0x1FF6, U"\u03A9\u0342"}, {0x1FF7, U"\u03A9\u0342\u0399"}, {0x1FFC, U"\u03A9\u0399"},
    {0xFB00, U"\u0046\u0046"}, {0xFB01, U"\u0046\u0049"}, {0xFB02, U"\u0046\u004C"},
    {0xFB03, U"\u0046\u0046\u0049"}, {0xFB04, U"\u0046\u0046\u004C"}, {0xFB05, U"\u0053\u0054"},
    {0xFB06, U"\u0053\u0054"}, {0xFB13, U"\u0544\u0546"}, {0xFB14, U"\u0544\u0535"},
    {0xFB15, U"\u0544\u053B"}, {0xFB16, U"\u054E\u0546"}, {0xFB17, U"\u0544\u053D"},
};

// to_lower turns capital sigma into final sigma at the end of a word, and into the ordinary small
// sigma through utf8proc elsewhere.
constexpr char32_t CAPITAL_SIGMA = 0x03A3;
constexpr char32_t FINAL_SIGMA = 0x03C2;
// In to_lower this lowers to two code points, i plus a combining dot above; lower_first gives
// plain i, since it must keep one code point per code point.
constexpr char32_t CAPITAL_I_DOT = 0x0130;

bool is_ascii(std::string_view s) {
  // True for the empty string too, which to_lower then copies through its ASCII path.
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Unicode's Cased property, close enough: letters with a case, and the few others that carry
// lower or upper case in their category.
bool is_cased(char32_t c) {
  // Categories Lu, Ll and Lt count directly; any other character counts when its simple lower or
  // upper mapping differs from itself.
  const auto cat = utf8proc_category(static_cast<utf8proc_int32_t>(c));
  if (cat == UTF8PROC_CATEGORY_LU || cat == UTF8PROC_CATEGORY_LL || cat == UTF8PROC_CATEGORY_LT) return true;
  return utf8proc_tolower(static_cast<utf8proc_int32_t>(c)) != static_cast<utf8proc_int32_t>(c) ||
         utf8proc_toupper(static_cast<utf8proc_int32_t>(c)) != static_cast<utf8proc_int32_t>(c);
}

// Unicode's Case_Ignorable property: marks, format characters, modifiers and the word-inner
// punctuation of the word-break rules.
bool is_case_ignorable(char32_t c) {
  // The listed code points are ignorable whatever their category; the second switch adds
  // nonspacing and enclosing marks, format characters, modifier letters and modifier symbols.
  switch (c) {
    case U'\'': case U'.': case U':': case U'^': case U'`': case 0x00B7: case 0x2018: case 0x2019:
    case 0x2024: case 0xFE52: case 0xFF07: case 0xFF0E: case 0x00AD: case 0x0387: case 0x05F4:
    case 0x2027: case 0xFE13: case 0xFE55: case 0xFF1A:
      return true;
    default:
      break;
  }
  switch (utf8proc_category(static_cast<utf8proc_int32_t>(c))) {
    case UTF8PROC_CATEGORY_MN: case UTF8PROC_CATEGORY_ME: case UTF8PROC_CATEGORY_CF:
    case UTF8PROC_CATEGORY_LM: case UTF8PROC_CATEGORY_SK:
      return true;
    default:
      return false;
  }
}

// Final_Sigma: a cased letter before (skipping case-ignorables) and none after.
bool is_final_sigma(const std::u32string& s, std::size_t i) {
  std::size_t j = i;
  bool cased_before = false;
  // Walks left past case-ignorables to the first other character; the sigma can be final only if
  // that one is cased, so a sigma at the start or after a space stays ordinary.
  while (j > 0) {
    --j;
    if (is_case_ignorable(s[j])) continue;
    cased_before = is_cased(s[j]);
    break;
  }
  if (!cased_before) return false;
  // Then rightwards, the first character that is not case-ignorable must not be cased, and
  // reaching the end counts as final. Example: in ΟΣ. the sigma follows cased Ο and only the
  // ignorable full stop comes after, so it becomes final sigma.
  for (std::size_t k = i + 1; k < s.size(); ++k) {
    if (is_case_ignorable(s[k])) continue;
    return !is_cased(s[k]);
  }
  return true;
}

char32_t simple_lower(char32_t c) {
  // utf8proc's simple, one-to-one mapping; a character without a lower case comes back unchanged.
  return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(c)));
}

}  // namespace

std::string to_lower(std::string_view s) {
  // Pure ASCII skips decoding: only A to Z change, byte for byte, so the output keeps the input's
  // length.
  if (is_ascii(s)) {
    std::string out(s);
    for (char& c : out) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
  }
  const std::u32string chars = decode(s);
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const char32_t c = chars[i];
    // Handled before the simple mapping, which is one to one and context-free, so it can produce
    // neither a two-code-point result nor final sigma.
    if (c == CAPITAL_I_DOT) {
      out += "i\u0307";
    } else if (c == CAPITAL_SIGMA && is_final_sigma(chars, i)) {
      append_utf8(out, FINAL_SIGMA);
    } else {
      append_utf8(out, simple_lower(c));
    }
  }
  return out;
}

char32_t lower_first(char32_t c) {
  // ASCII is mapped inline without calling utf8proc.
  if (c < 0x80) return (c >= U'A' && c <= U'Z') ? c - U'A' + U'a' : c;
  if (c == CAPITAL_I_DOT) return U'i';
  return simple_lower(c);
}

std::u32string lower_each(std::string_view s) {
  std::u32string out = decode(s);
  // Lowering in place yields exactly one code point for each that decode gives, so positions in
  // the two stay aligned.
  for (char32_t& c : out) c = lower_first(c);
  return out;
}

std::string to_upper(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  std::size_t pos = 0;
  while (pos < s.size()) {
    const char32_t c = next_char(s, pos);
    // lower_bound finds the first entry whose from is not below c; only an exact match uses the
    // table.
    const auto it = std::lower_bound(std::begin(SPECIAL_UPPER), std::end(SPECIAL_UPPER), c,
                                     [](const SpecialUpper& e, char32_t v) { return e.from < v; });
    // A match appends its whole sequence, so the output can hold more code points than the input;
    // any other character goes through utf8proc's one-to-one upper case, which leaves uncased
    // characters as they are.
    if (it != std::end(SPECIAL_UPPER) && it->from == c) {
      for (char32_t u : it->to) append_utf8(out, u);
    } else {
      append_utf8(out, static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(c))));
    }
  }
  return out;
}

}  // namespace text
