// Back-reference substitution and anchor detection on pattern text.
#include "highlight/engine/pattern.hpp"

#include <cctype>

namespace highlight::engine {

namespace {

// Only 1 to 9 count, so a group reference here is always a single digit, and \0 is never replaced.
bool is_backref_digit(char c) { return c >= '1' && c <= '9'; }

void append_escaped(std::string& out, std::string_view text) {
  for (char c : text) {
    // Each byte that regex syntax could read as an operator gets a backslash first, so the
    // captured text matches only itself. For example, "a.b" becomes "a\.b".
    if (std::string_view("\\^$.|?*+()[]{}-#/ \t").find(c) != std::string_view::npos) out += '\\';
    out += c;
  }
}

}  // namespace

bool has_backrefs(std::string_view p) {
  for (std::size_t i = 0; i + 1 < p.size(); ++i) {
    if (p[i] != '\\') continue;
    if (is_backref_digit(p[i + 1])) return true;
    // Skipping the escaped byte keeps an escaped backslash from starting a reference. In "\\1", i
    // jumps from 0 to 2, so the '1' is never read right after a backslash.
    ++i;
  }
  return false;
}

std::string substitute_backrefs(std::string_view p, const std::vector<std::string>& captures) {
  std::string out;
  out.reserve(p.size());
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (p[i] == '\\' && i + 1 < p.size()) {
      if (is_backref_digit(p[i + 1])) {
        const auto n = static_cast<std::size_t>(p[i + 1] - '0');
        // A group number at or past captures.size() adds no text. With captures of size 3 (groups
        // 0 to 2), \3 simply disappears.
        if (n < captures.size()) append_escaped(out, captures[n]);
      } else {
        // Other escapes are copied as a pair, so their second byte is never read as the start of a
        // new escape. A lone trailing backslash falls to the plain copy below.
        out += p[i];
        out += p[i + 1];
      }
      ++i;
    } else {
      out += p[i];
    }
  }
  return out;
}

std::optional<std::vector<std::string>> literal_alternatives(std::string_view p) {
  // Starts with one empty alternative, and each '|' opens the next one.
  std::vector<std::string> out(1);
  for (std::size_t i = 0; i < p.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(p[i]);
    if (c == '|') {
      // An empty alternative, as in "a||b" or a leading '|', could match empty text, so the
      // pattern is not treated as literal.
      if (out.back().empty()) return std::nullopt;
      out.emplace_back();
    } else if (c == '\\') {
      if (++i == p.size()) return std::nullopt;
      const unsigned char e = static_cast<unsigned char>(p[i]);
      if (e == 'n') {
        out.back() += '\n';
      } else if (e == 't') {
        out.back() += '\t';
      } else if (e < 0x80 && std::ispunct(e)) {
        out.back() += static_cast<char>(e);
      } else {
        return std::nullopt;  // classes, anchors, references, numeric escapes
      }
    } else if (c >= 0x80 || c < 0x20 || std::string_view(".^$?*+()[]{}").find(static_cast<char>(c)) != std::string_view::npos) {
      return std::nullopt;
    } else {
      out.back() += static_cast<char>(c);
    }
  }
  // Also rejects an empty pattern or one ending in '|'.
  if (out.back().empty()) return std::nullopt;
  return out;
}

bool has_search_anchor(std::string_view p) {
  for (std::size_t i = 0; i + 1 < p.size(); ++i) {
    if (p[i] != '\\') continue;
    if (p[i + 1] == 'G') return true;
    // Skips the escaped byte as has_backrefs does, so "\\G" is not taken as the anchor.
    ++i;
  }
  return false;
}

}  // namespace highlight::engine
