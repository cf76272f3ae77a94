// UTF-8 decoding follows the Unicode "maximal subpart" practice, so each broken sequence becomes
// exactly one U+FFFD, the same count every UTF-8 lossy decoder of note produces.
#include "text/utf8.hpp"

namespace text {
namespace {

// Continuation bytes have the form 10xxxxxx.
bool is_continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

// `pos` must be less than `s.size()`. Lead bytes outside the accepted ranges (lone continuations,
// C0, C1, F5 to FF) are one-byte failures. The narrowed second-byte range rejects overlong forms
// and values above U+10FFFF. On a failure `pos` stops at the offending byte without consuming it,
// so that byte starts the next decode. Example: E2 82 'A' yields one U+FFFD for two bytes, then
// 'A'.
char32_t next_char(std::string_view s, std::size_t& pos) {
  const auto b0 = static_cast<unsigned char>(s[pos]);
  if (b0 < 0x80) {
    ++pos;
    return b0;
  }
  std::size_t need = 0;
  char32_t cp = 0;
  unsigned char lo = 0x80, hi = 0xBF;  // the allowed range of the second byte
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    need = 1;
    cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    need = 2;
    cp = b0 & 0x0F;
    if (b0 == 0xE0) lo = 0xA0;
    if (b0 == 0xED) hi = 0x9F;  // no surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    need = 3;
    cp = b0 & 0x07;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;
  } else {
    ++pos;
    return REPLACEMENT;
  }
  std::size_t i = pos + 1;
  for (std::size_t k = 0; k < need; ++k, ++i) {
    if (i >= s.size()) {
      pos = i;
      return REPLACEMENT;
    }
    const auto b = static_cast<unsigned char>(s[i]);
    const bool ok = k == 0 ? (b >= lo && b <= hi) : is_continuation(b);
    if (!ok) {
      pos = i;
      return REPLACEMENT;
    }
    // Example: C3 A9 starts with cp = 0x03, then (0x03 << 6) | 0x29 = 0xE9, which is é.
    cp = (cp << 6) | (b & 0x3F);
  }
  pos = i;
  return cp;
}

// The empty string is valid. ASCII is skipped without decoding.
bool is_valid(std::string_view s) {
  std::size_t pos = 0;
  while (pos < s.size()) {
    const auto b = static_cast<unsigned char>(s[pos]);
    if (b < 0x80) {
      ++pos;
      continue;
    }
    const std::size_t start = pos;
    // U+FFFD is both a failure signal and a real character, so the consumed bytes are checked to
    // tell them apart.
    if (next_char(s, pos) == REPLACEMENT) {
      // A literal U+FFFD in the text is valid; a decoding failure is not.
      if (pos - start != 3 || s.substr(start, 3) != "\xEF\xBF\xBD") return false;
    }
  }
  return true;
}

// Valid text is returned as an unchanged copy. Otherwise every character is re-encoded, and each
// broken subpart becomes the three bytes of U+FFFD, so the output may be longer than the input.
std::string to_display(std::string_view bytes) {
  if (is_valid(bytes)) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size() + 8);
  std::size_t pos = 0;
  while (pos < bytes.size()) append_utf8(out, next_char(bytes, pos));
  return out;
}

// Counts decode steps, so an invalid subpart of several bytes counts as one character, matching
// next_char's units.
std::size_t char_count(std::string_view s) {
  std::size_t n = 0, pos = 0;
  while (pos < s.size()) {
    if (static_cast<unsigned char>(s[pos]) < 0x80) {
      ++pos;
    } else {
      next_char(s, pos);
    }
    ++n;
  }
  return n;
}

// Example: "aé b" with col 2 gives 3 (1 byte for 'a', 2 for 'é'); col 0 gives 0.
std::size_t byte_offset(std::string_view s, std::size_t col) {
  std::size_t pos = 0;
  for (std::size_t n = 0; n < col && pos < s.size(); ++n) {
    if (static_cast<unsigned char>(s[pos]) < 0x80) {
      ++pos;
    } else {
      next_char(s, pos);
    }
  }
  return pos;
}

// The encoded length follows the value's range. Example: U+20AC becomes E2 82 AC.
void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::string encode(char32_t c) {
  std::string s;
  append_utf8(s, c);
  return s;
}

// Each character takes at least one byte, so `s.size()` bounds the result's length.
std::u32string decode(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  std::size_t pos = 0;
  while (pos < s.size()) out.push_back(next_char(s, pos));
  return out;
}

}  // namespace text
