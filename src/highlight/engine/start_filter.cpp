// A small reader of Oniguruma's Ruby syntax that works out which bytes can begin a match. It only
// has to be conservative: any byte it is unsure of is allowed, and any construct it does not
// follow gives up on the whole pattern.
#include <algorithm>
#include <bitset>
#include <optional>
#include <vector>

#include "highlight/engine/pattern.hpp"

namespace highlight::engine {

namespace {

using Bytes = std::bitset<256>;

// Thrown wherever the reader meets a construct it does not follow; analyse catches it, and the
// whole pattern then gets no filter.
struct GiveUp {};

// Of a sub-pattern: the bytes its matches can begin with, whether it can match empty text, and
// the sets of bytes of which its matches need one each (in their text or in what their
// look-arounds see).
struct Info {
  // The bytes a non-empty match can begin with.
  Bytes first;
  // Starts true, so a default Info stands for empty text, which is neutral when sequence appends
  // it.
  bool nullable = true;
  // Set when the sub-pattern begins with `\b` written directly in its sequence.
  bool starts_with_boundary = false;
  // Each set here must supply at least one byte of the matched text, so a line holding no byte of
  // one set cannot match.
  std::vector<Bytes> required;
};

// The few smallest sets are enough: each one alone already rules lines out.
constexpr std::size_t KEPT_REQUIRED = 4;

// Fewer bits make a stronger test. The stable sort keeps the original order among sets of equal
// size.
void keep_smallest(std::vector<Bytes>& sets) {
  std::stable_sort(sets.begin(), sets.end(), [](const Bytes& a, const Bytes& b) { return a.count() < b.count(); });
  if (sets.size() > KEPT_REQUIRED) sets.resize(KEPT_REQUIRED);
}

// One of the alternatives matches: a byte of the union of one needed set of each.
std::vector<Bytes> either(const std::vector<Bytes>& a, const std::vector<Bytes>& b) {
  // If either alternative needs nothing, the alternation needs nothing. Otherwise the front sets
  // are joined: a needing {x} and b needing {y} gives {x, y}.
  if (a.empty() || b.empty()) return {};
  return {a.front() | b.front()};
}

bool is_word(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Classes such as `\w` add these because a non-ASCII character in UTF-8 starts with a byte from
// 0x80 up.
Bytes non_ascii() {
  Bytes b;
  for (int c = 0x80; c < 256; ++c) b.set(static_cast<std::size_t>(c));
  return b;
}

Bytes all_bytes() { return Bytes().set(); }

Bytes ascii_where(bool (*pred)(unsigned char)) {
  Bytes b;
  for (int c = 0; c < 128; ++c) {
    if (pred(static_cast<unsigned char>(c))) b.set(static_cast<std::size_t>(c));
  }
  return b;
}

bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }
// Space plus tab, newline, vertical tab, form feed and carriage return.
bool is_space(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool is_hex(unsigned char c) {
  return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool is_alpha(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_upper(unsigned char c) { return c >= 'A' && c <= 'Z'; }
bool is_lower(unsigned char c) { return c >= 'a' && c <= 'z'; }
bool is_alnum(unsigned char c) { return is_alpha(c) || is_digit(c); }
// Printable ASCII that is neither a space, a letter nor a digit.
bool is_punct(unsigned char c) { return c > 32 && c < 127 && !is_alnum(c); }
bool is_blank(unsigned char c) { return c == ' ' || c == '\t'; }

// Recursive descent over the pattern. The levels are alternation, sequence, quantified and atom,
// with `i_` as the cursor; each level returns an Info for the text it consumed.
class Reader {
 public:
  explicit Reader(std::string_view p) : p_(p) {}

  // Text left over at the top level, such as a stray ')', means the reader lost track, so it gives
  // up.
  Info run() {
    Info info = alternation();
    if (i_ != p_.size()) throw GiveUp{};
    return info;
  }

 private:
  bool at_end() const { return i_ >= p_.size(); }
  unsigned char peek(std::size_t ahead = 0) const {
    return i_ + ahead < p_.size() ? static_cast<unsigned char>(p_[i_ + ahead]) : 0;
  }

  // The alternation can start with a byte from any branch and matches empty if any branch does. It
  // keeps the leading boundary only if every branch has one.
  Info alternation() {
    Info out = sequence();
    while (!at_end() && peek() == '|') {
      ++i_;
      Info next = sequence();
      out.required = either(out.required, next.required);
      out.first |= next.first;
      out.nullable = out.nullable || next.nullable;
      out.starts_with_boundary = out.starts_with_boundary && next.starts_with_boundary;
    }
    return out;
  }

  // First bytes accumulate while everything before is nullable: "a?b" has first {a, b} and is not
  // nullable. Every item's needed sets hold for the whole sequence, so they are appended and then
  // trimmed.
  Info sequence() {
    Info out;
    bool first_item = true;
    while (!at_end() && peek() != '|' && peek() != ')') {
      bool boundary = false;
      Info item = quantified(boundary);
      if (first_item && boundary) out.starts_with_boundary = true;
      first_item = false;
      if (out.nullable) out.first |= item.first;
      out.nullable = out.nullable && item.nullable;
      out.required.insert(out.required.end(), item.required.begin(), item.required.end());
      keep_smallest(out.required);
    }
    return out;
  }

  // `*`, `?` and a zero minimum make the atom optional, so its needs are dropped. `+` and a
  // minimum of one or more keep the atom's Info, since one copy is still required. The loop also
  // takes stacked quantifiers. A `{` that is not an interval is left for atom to read as a
  // literal.
  Info quantified(bool& boundary) {
    Info a = atom(boundary);
    while (!at_end()) {
      const unsigned char c = peek();
      if (c == '*' || c == '?') {
        ++i_;
        a.nullable = true;
        a.required.clear();
      } else if (c == '+') {
        ++i_;
      } else if (c == '{') {
        const auto min = interval();
        if (!min) break;
        if (*min == 0) {
          a.nullable = true;
          a.required.clear();
        }
      } else {
        break;
      }
      if (!at_end() && (peek() == '?' || peek() == '+')) ++i_;  // lazy or possessive
    }
    return a;
  }

  // "{n}", "{n,}", "{n,m}", "{,m}": the minimum; anything else is a literal brace.
  std::optional<std::size_t> interval() {
    std::size_t j = i_ + 1;
    std::size_t min = 0;
    bool digits = false;
    while (j < p_.size() && is_digit(static_cast<unsigned char>(p_[j]))) {
      min = min * 10 + static_cast<std::size_t>(p_[j] - '0');
      digits = true;
      ++j;
    }
    bool comma = false;
    if (j < p_.size() && p_[j] == ',') {
      comma = true;
      ++j;
      while (j < p_.size() && is_digit(static_cast<unsigned char>(p_[j]))) {
        digits = true;
        ++j;
      }
    }
    if (!digits || j >= p_.size() || p_[j] != '}') return std::nullopt;
    (void)comma;
    i_ = j + 1;
    return min;
  }

  // A one-byte atom: it cannot be empty, begins with a byte of b, and needs one.
  static Info chars(Bytes b) {
    Info i;
    i.first = b;
    i.nullable = false;
    i.required = {b};
    return i;
  }
  static Info empty() { return Info{}; }

  // `^` and `$` are zero-width; `.` is every byte but newline. A quantifier character where an
  // atom should start gives up. `)` and `|` never arrive here because sequence stops on them.
  Info atom(bool& boundary) {
    const unsigned char c = peek();
    if (c == '(') return group();
    if (c == '[') {
      ++i_;
      return chars(char_class());
    }
    if (c == '\\') return escape(boundary);
    ++i_;
    if (c == '.') return chars(all_bytes().reset('\n'));
    if (c == '^' || c == '$') return empty();
    if (c == '{' || c == '}' || c == ']') return chars(Bytes().set(c));
    if (c == '*' || c == '+' || c == '?') throw GiveUp{};
    return literal(c);
  }

  // A literal character; for a multi-byte one its lead byte starts the match.
  Info literal(unsigned char c) {
    if (c >= 0x80) {
      while (!at_end() && (peek() & 0xC0) == 0x80) ++i_;
    }
    return chars(Bytes().set(c));
  }

  // `(?:` and `(?>` are read as plain groups, and named groups skip past their name. Comments
  // consume text through `)` and count as empty. Any other `(?` form gives up.
  Info group() {
    ++i_;  // '('
    bool zero_width = false;
    bool negative = false;
    if (peek() == '?') {
      const unsigned char k = peek(1);
      if (k == ':' || k == '>') {
        i_ += 2;
      } else if (k == '=' || k == '!') {
        i_ += 2;
        zero_width = true;
        negative = k == '!';
      } else if (k == '<' && (peek(2) == '=' || peek(2) == '!')) {
        negative = peek(2) == '!';
        i_ += 3;
        zero_width = true;
      } else if (k == '<' || k == '\'') {
        const char close = k == '<' ? '>' : '\'';
        const auto end = p_.find(close, i_ + 2);
        if (end == std::string_view::npos) throw GiveUp{};
        i_ = end + 1;
      } else if (k == '#') {
        const auto end = p_.find(')', i_);
        if (end == std::string_view::npos) throw GiveUp{};
        i_ = end + 1;
        return empty();
      } else {
        throw GiveUp{};  // flags, conditionals, absent operator
      }
    }
    Info inner = alternation();
    if (at_end() || peek() != ')') throw GiveUp{};
    ++i_;
    if (zero_width) {
      // What a positive look-around sees lies in the line as well.
      Info out = empty();
      // A look-around consumes nothing, so it adds no first bytes. A negative one adds no needs
      // either.
      if (!negative) out.required = std::move(inner.required);
      return out;
    }
    // A `\b` inside parentheses does not count as a leading boundary of the enclosing pattern.
    inner.starts_with_boundary = false;
    return inner;
  }

  // `\b` only raises the caller's boundary flag. `\w`, `\d` and `\s` include every non-ASCII byte.
  // Negated classes and `\R`, `\X`, `\N`, `\O` may begin with any byte. An unknown letter escape
  // gives up; escaped punctuation stands for its own byte.
  Info escape(bool& boundary) {
    ++i_;
    if (at_end()) throw GiveUp{};
    const unsigned char c = peek();
    ++i_;
    switch (c) {
      case 'b':
        boundary = true;
        return empty();
      case 'B':
      case 'A':
      case 'z':
      case 'Z':
      case 'G':
        return empty();
      case 'w': return chars(ascii_where(is_word) | non_ascii());
      case 'd': return chars(ascii_where(is_digit) | non_ascii());
      case 's': return chars(ascii_where(is_space) | non_ascii());
      case 'h': return chars(ascii_where(is_hex));
      case 'W':
      case 'D':
      case 'S':
      case 'H':
      case 'R':
      case 'X':
      case 'N':
      case 'O':
        return chars(all_bytes());
      case 'p':
      case 'P':
        skip_property();
        return chars(all_bytes());
      case 'k':
      case 'g':
      case 'K':
      case 'Q':
        throw GiveUp{};
      default: break;
    }
    // A backreference may repeat any text, including empty text, so it is nullable and needs
    // nothing.
    if (c >= '1' && c <= '9') {
      while (!at_end() && is_digit(peek())) ++i_;
      Info any = chars(all_bytes());
      any.nullable = true;
      any.required.clear();
      return any;
    }
    if (auto b = escaped_byte(c)) return chars(Bytes().set(*b));
    if (c >= 0x80) return literal(c);
    if (is_alnum(c)) throw GiveUp{};
    return chars(Bytes().set(c));
  }

  // Handles `\p{...}` up to its brace, or the one-letter form `\pL`.
  void skip_property() {
    if (peek() == '{') {
      const auto end = p_.find('}', i_);
      if (end == std::string_view::npos) throw GiveUp{};
      i_ = end + 1;
    } else {
      ++i_;
    }
  }

  // The byte of a control or numeric escape; its lead byte for code points past ASCII.
  std::optional<unsigned char> escaped_byte(unsigned char c) {
    switch (c) {
      case 'n': return '\n';
      case 't': return '\t';
      case 'r': return '\r';
      case 'f': return '\f';
      case 'v': return '\v';
      case 'a': return '\a';
      case 'e': return 0x1B;
      default: break;
    }
    if (c == 'x' || c == 'u' || c == '0') {
      unsigned long v = 0;
      const bool braced = c == 'x' && peek() == '{';
      if (braced) {
        const auto end = p_.find('}', i_);
        if (end == std::string_view::npos) throw GiveUp{};
        // An empty or non-hex brace body makes stoul throw, which analyse turns into no result.
        v = std::stoul(std::string(p_.substr(i_ + 1, end - i_ - 1)), nullptr, 16);
        i_ = end + 1;
      } else {
        const std::size_t max = c == 'x' ? 2 : c == 'u' ? 4 : 2;
        const int base = c == '0' ? 8 : 16;
        std::size_t n = 0;
        while (n < max && !at_end() && (base == 16 ? is_hex(peek()) : (peek() >= '0' && peek() <= '7'))) {
          v = v * static_cast<unsigned long>(base) +
              static_cast<unsigned long>(is_digit(peek()) ? peek() - '0' : (peek() | 0x20) - 'a' + 10);
          ++i_;
          ++n;
        }
        if (n == 0 && c != '0') throw GiveUp{};
      }
      if (v < 0x80) return static_cast<unsigned char>(v);
      if (c != 'u' && !braced) return static_cast<unsigned char>(v);  // a raw byte
      if (v < 0x800) return static_cast<unsigned char>(0xC0 | (v >> 6));
      if (v < 0x10000) return static_cast<unsigned char>(0xE0 | (v >> 12));
      return static_cast<unsigned char>(0xF0 | (v >> 18));
    }
    return std::nullopt;
  }

  // After '['; reads through the matching ']'.
  Bytes char_class() {
    bool negate = false;
    if (peek() == '^') {
      negate = true;
      ++i_;
    }
    Bytes set;
    bool first = true;
    while (true) {
      if (at_end()) throw GiveUp{};
      unsigned char c = peek();
      if (c == ']' && !first) {
        ++i_;
        break;
      }
      first = false;
      if (c == '[') {
        if (peek(1) != ':') throw GiveUp{};  // nested classes
        set |= posix_class();
        continue;
      }
      if (c == '&' && peek(1) == '&') throw GiveUp{};
      std::optional<unsigned char> lo;
      if (c == '\\') {
        ++i_;
        if (at_end()) throw GiveUp{};
        const unsigned char e = peek();
        ++i_;
        switch (e) {
          case 'w': set |= ascii_where(is_word) | non_ascii(); continue;
          case 'd': set |= ascii_where(is_digit) | non_ascii(); continue;
          case 's': set |= ascii_where(is_space) | non_ascii(); continue;
          case 'h': set |= ascii_where(is_hex); continue;
          case 'W':
          case 'D':
          case 'S':
          case 'H':
          case 'R':
            set = all_bytes();
            continue;
          case 'p':
          case 'P':
            skip_property();
            set = all_bytes();
            continue;
          default: break;
        }
        if (auto b = escaped_byte(e)) {
          lo = *b;
        } else if (e >= 0x80 || is_alnum(e)) {
          throw GiveUp{};
        } else {
          lo = e;
        }
      } else {
        ++i_;
        if (c >= 0x80) {
          while (!at_end() && (peek() & 0xC0) == 0x80) ++i_;
        }
        lo = c;
      }
      // A `-` before `]` or at the end is not a range; the next pass adds it as a literal.
      if (peek() == '-' && peek(1) != ']' && peek(1) != 0) {
        ++i_;
        unsigned char hi = peek();
        if (hi == '\\') {
          ++i_;
          const unsigned char e = peek();
          ++i_;
          auto b = escaped_byte(e);
          if (b) {
            hi = *b;
          } else if (e >= 0x80 || is_alnum(e)) {
            throw GiveUp{};
          } else {
            hi = e;
          }
        } else {
          ++i_;
          if (hi >= 0x80) {
            while (!at_end() && (peek() & 0xC0) == 0x80) ++i_;
          }
        }
        // A range with a non-ASCII end adds every non-ASCII byte, plus the ASCII bytes from lo
        // upward: [a-é] gives 'a'..0x7F and all of 0x80..0xFF.
        if (*lo >= 0x80 || hi >= 0x80) {
          set |= non_ascii();
          if (*lo < 0x80) {
            for (unsigned c2 = *lo; c2 < 0x80; ++c2) set.set(c2);
          }
        } else {
          // A reversed range such as [z-a] gives up.
          if (hi < *lo) throw GiveUp{};
          for (unsigned c2 = *lo; c2 <= hi; ++c2) set.set(c2);
        }
      } else {
        set.set(*lo);
      }
    }
    // Only the ASCII half is complemented. Every non-ASCII byte is added, since a negated class
    // can match any multi-byte character.
    if (negate) {
      Bytes out;
      for (int c = 0; c < 128; ++c) {
        if (!set.test(static_cast<std::size_t>(c))) out.set(static_cast<std::size_t>(c));
      }
      return out | non_ascii();
    }
    return set;
  }

  // Reads the name between "[:" and ":]"; "[:^alpha:]" is the negated form. An unknown name may
  // match anything. Known classes always include the non-ASCII bytes.
  Bytes posix_class() {
    const auto end = p_.find(":]", i_);
    if (end == std::string_view::npos) throw GiveUp{};
    std::string_view name = p_.substr(i_ + 2, end - i_ - 2);
    i_ = end + 2;
    bool negate = false;
    if (!name.empty() && name.front() == '^') {
      negate = true;
      name.remove_prefix(1);
    }
    Bytes b;
    if (name == "alpha") b = ascii_where(is_alpha);
    else if (name == "digit") b = ascii_where(is_digit);
    else if (name == "alnum") b = ascii_where(is_alnum);
    else if (name == "upper") b = ascii_where(is_upper);
    else if (name == "lower") b = ascii_where(is_lower);
    else if (name == "space") b = ascii_where(is_space);
    else if (name == "blank") b = ascii_where(is_blank);
    else if (name == "punct") b = ascii_where(is_punct);
    else if (name == "xdigit") b = ascii_where(is_hex);
    else if (name == "word") b = ascii_where(is_word);
    else return all_bytes();
    if (negate) {
      Bytes out;
      for (int c = 0; c < 128; ++c) {
        if (!b.test(static_cast<std::size_t>(c))) out.set(static_cast<std::size_t>(c));
      }
      b = out;
    }
    return b | non_ascii();
  }

  std::string_view p_;
  std::size_t i_ = 0;
};

}  // namespace

namespace {

// GiveUp, or any standard exception such as one from stoul, means no usable analysis.
std::optional<Info> analyse(std::string_view pattern) {
  try {
    return Reader(pattern).run();
  } catch (const GiveUp&) {
    return std::nullopt;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

// An empty result carries no test, whether analysis failed or no set survived the size cut.
std::vector<std::bitset<256>> required_bytes(std::string_view pattern) {
  auto info = analyse(pattern);
  if (!info) return {};
  // A set that holds nearly every byte rules out no line worth the test.
  std::erase_if(info->required, [](const Bytes& b) { return b.count() > 128; });
  return info->required;
}

// A nullable pattern can match empty text at any position, so it has no first byte to filter on.
// For "\bif", first is {'i'} and word_start is true; for "\b\.", '.' is no word byte, so
// word_start is false.
std::optional<StartFilter> start_filter(std::string_view pattern) {
  const auto found = analyse(pattern);
  if (!found) return std::nullopt;
  const Info& info = *found;
  if (info.nullable) return std::nullopt;
  StartFilter f;
  bool only_word = true;
  for (std::size_t c = 0; c < 256; ++c) {
    f.first[c] = info.first.test(c);
    if (f.first[c] && !is_word(static_cast<unsigned char>(c))) only_word = false;
  }
  // \b before a word character is a word start: the byte before cannot be a word character.
  f.word_start = info.starts_with_boundary && only_word;
  return f;
}

}  // namespace highlight::engine
