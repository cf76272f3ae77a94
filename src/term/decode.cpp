// Key decoding. Each step looks at the bytes from the current position and returns a key, nothing
// (with the bytes to skip) or "incomplete"; a step that is not incomplete always uses at least one
// byte, which is what bounds the loop.
#include "term/decode.hpp"

#include <optional>

#include "text/utf8.hpp"

namespace term {
namespace {

constexpr char ESC = 0x1B;
// Longer parameter runs are not keys; dropping them keeps a stray stream from piling up.
constexpr std::size_t MAX_SEQUENCE = 64;

struct Step {
  enum class Kind { key, skip, incomplete } kind;
  std::size_t used = 0;
  KeyEvent key{};
};

Step key_step(KeyEvent k, std::size_t used) { return Step{Step::Kind::key, used, k}; }
Step skip_step(std::size_t used) { return Step{Step::Kind::skip, used, {}}; }
Step incomplete_step() { return Step{Step::Kind::incomplete, 0, {}}; }

bool is_lead_byte(unsigned char b) { return b >= 0xC2 && b <= 0xF4; }

Step plain_step(std::string_view s, bool complete) {
  const auto b = static_cast<unsigned char>(s[0]);
  using K = KeyCode;
  if (b == 0x00) return key_step(KeyEvent::key(K::Null), 1);
  if (b == 0x09) return key_step(KeyEvent::key(K::Tab), 1);
  if (b == 0x0D) return key_step(KeyEvent::key(K::Enter), 1);
  if (b == 0x08 || b == 0x7F) return key_step(KeyEvent::key(K::Backspace), 1);
  if (b <= 0x1A) return key_step(KeyEvent::character(U'a' + (b - 1), KeyModifiers::control), 1);
  if (b >= 0x1C && b <= 0x1F) {
    return key_step(KeyEvent::character(U'4' + (b - 0x1C), KeyModifiers::control), 1);
  }
  if (b < 0x80) {
    const auto mods = (b >= 'A' && b <= 'Z') ? KeyModifiers::shift : KeyModifiers::none;
    return key_step(KeyEvent::character(b, mods), 1);
  }
  std::size_t pos = 0;
  const char32_t c = text::next_char(s, pos);
  const bool literal_replacement = pos == 3 && s.substr(0, 3) == "\xEF\xBF\xBD";
  if (c != text::REPLACEMENT || literal_replacement) return key_step(KeyEvent::character(c), pos);
  // A valid start cut short by the end of the bytes may still be completed by the next read.
  if (pos == s.size() && is_lead_byte(b) && !complete) return incomplete_step();
  return skip_step(pos);
}

// Parameters of a CSI sequence; a missing or empty one is 0, sub-parameters after ':' are ignored.
struct Params {
  unsigned values[4] = {0, 0, 0, 0};
  std::size_t count = 0;
};

Params parse_params(std::string_view p) {
  Params out;
  out.count = 1;
  bool in_sub = false;
  for (char ch : p) {
    if (ch == ';') {
      if (out.count == 4) break;
      ++out.count;
      in_sub = false;
    } else if (ch == ':') {
      in_sub = true;
    } else if (ch >= '0' && ch <= '9' && !in_sub) {
      unsigned& v = out.values[out.count - 1];
      if (v < 100000) v = v * 10 + static_cast<unsigned>(ch - '0');
    }
  }
  return out;
}

KeyModifiers modifiers_of(unsigned param) {
  if (param < 2) return KeyModifiers::none;
  const unsigned bits = param - 1;
  auto m = KeyModifiers::none;
  if (bits & 1) m |= KeyModifiers::shift;
  if (bits & 2) m |= KeyModifiers::alt;
  if (bits & 4) m |= KeyModifiers::control;
  return m;
}

std::optional<KeyEvent> letter_key(char final, KeyModifiers m) {
  using K = KeyCode;
  switch (final) {
    case 'A': return KeyEvent::key(K::Up, m);
    case 'B': return KeyEvent::key(K::Down, m);
    case 'C': return KeyEvent::key(K::Right, m);
    case 'D': return KeyEvent::key(K::Left, m);
    case 'H': return KeyEvent::key(K::Home, m);
    case 'F': return KeyEvent::key(K::End, m);
    case 'P': return KeyEvent::function(1, m);
    case 'Q': return KeyEvent::function(2, m);
    case 'R': return KeyEvent::function(3, m);
    case 'S': return KeyEvent::function(4, m);
    case 'Z': return KeyEvent::key(K::BackTab, m | KeyModifiers::shift);
    default: return std::nullopt;
  }
}

std::optional<KeyEvent> tilde_key(unsigned n, KeyModifiers m) {
  using K = KeyCode;
  switch (n) {
    case 1: case 7: return KeyEvent::key(K::Home, m);
    case 2: return KeyEvent::key(K::Insert, m);
    case 3: return KeyEvent::key(K::Delete, m);
    case 4: case 8: return KeyEvent::key(K::End, m);
    case 5: return KeyEvent::key(K::PageUp, m);
    case 6: return KeyEvent::key(K::PageDown, m);
    default: break;
  }
  if (n >= 11 && n <= 15) return KeyEvent::function(static_cast<std::uint8_t>(n - 10), m);
  if (n >= 17 && n <= 21) return KeyEvent::function(static_cast<std::uint8_t>(n - 11), m);
  if (n == 23 || n == 24) return KeyEvent::function(static_cast<std::uint8_t>(n - 12), m);
  return std::nullopt;
}

// A key given by its code point, as "ESC [ 27 ; m ; code ~" and "ESC [ code ; m u" report it.
std::optional<KeyEvent> code_point_key(unsigned cp, KeyModifiers m) {
  using K = KeyCode;
  switch (cp) {
    case 9: return KeyEvent::key(K::Tab, m);
    case 13: return KeyEvent::key(K::Enter, m);
    case 27: return KeyEvent::key(K::Esc, m);
    case 8: case 127: return KeyEvent::key(K::Backspace, m);
    default: break;
  }
  if (cp < 0x20 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  return KeyEvent::character(static_cast<char32_t>(cp), m);
}

std::optional<KeyEvent> csi_key(std::string_view params, char final) {
  if (!params.empty() && (params[0] < '0' || params[0] > ';')) return std::nullopt;  // private
  const Params p = parse_params(params);
  const KeyModifiers m = modifiers_of(p.values[1]);
  if (final == '~') {
    if (p.values[0] == 27 && p.count >= 3) return code_point_key(p.values[2], m);
    return tilde_key(p.values[0], m);
  }
  if (final == 'u') return code_point_key(p.values[0], m);
  return letter_key(final, m);
}

Step csi_step(std::string_view s, bool complete) {
  // s starts with ESC [
  if (s.size() == 2) {
    if (!complete) return incomplete_step();
    return key_step(KeyEvent::character(U'[', KeyModifiers::alt), 2);
  }
  if (s[2] == '[') {  // the Linux console's F1 to F5: ESC [ [ A to E
    if (s.size() == 3) return complete ? skip_step(3) : incomplete_step();
    if (s[3] >= 'A' && s[3] <= 'E') {
      return key_step(KeyEvent::function(static_cast<std::uint8_t>(s[3] - 'A' + 1)), 4);
    }
    return skip_step(3);
  }
  std::size_t i = 2;
  while (i < s.size() && s[i] >= 0x30 && s[i] <= 0x3F) ++i;
  const std::size_t params_end = i;
  while (i < s.size() && s[i] >= 0x20 && s[i] <= 0x2F) ++i;
  if (i > MAX_SEQUENCE) return skip_step(i);
  if (i == s.size()) return complete ? skip_step(i) : incomplete_step();
  const char final = s[i];
  // A byte that cannot end the sequence breaks it; it is decoded again as the start of a key.
  if (final < 0x40 || final > 0x7E) return skip_step(i);
  if (i != params_end) return skip_step(i + 1);  // intermediate bytes: nothing we know
  const auto key = csi_key(s.substr(2, params_end - 2), final);
  return key ? key_step(*key, i + 1) : skip_step(i + 1);
}

Step ss3_step(std::string_view s, bool complete) {
  // s starts with ESC O
  if (s.size() == 2) {
    if (!complete) return incomplete_step();
    return key_step(KeyEvent::character(U'O', KeyModifiers::shift | KeyModifiers::alt), 2);
  }
  std::size_t i = 2;
  unsigned mod = 0;
  while (i < s.size() && i < 6 && s[i] >= '0' && s[i] <= '9') mod = mod * 10 + (s[i++] - '0');
  if (i == s.size()) return complete ? skip_step(i) : incomplete_step();
  const char final = s[i];
  if (final < 0x40 || final > 0x7E) {
    return key_step(KeyEvent::character(U'O', KeyModifiers::shift | KeyModifiers::alt), 2);
  }
  if (final == 'M') return key_step(KeyEvent::key(KeyCode::Enter, modifiers_of(mod)), i + 1);
  const auto key = final == 'Z' ? std::nullopt : letter_key(final, modifiers_of(mod));
  return key ? key_step(*key, i + 1) : skip_step(i + 1);
}

Step escape_step(std::string_view s, bool complete) {
  if (s.size() == 1) {
    if (!complete) return incomplete_step();
    return key_step(KeyEvent::key(KeyCode::Esc), 1);
  }
  if (s[1] == '[') return csi_step(s, complete);
  if (s[1] == 'O') return ss3_step(s, complete);
  if (s[1] == ESC) return key_step(KeyEvent::key(KeyCode::Esc), 1);
  Step inner = plain_step(s.substr(1), complete);
  if (inner.kind == Step::Kind::incomplete) return inner;
  inner.used += 1;
  inner.key.modifiers |= KeyModifiers::alt;
  return inner;
}

}  // namespace

std::size_t decode(std::string_view bytes, bool complete, std::vector<KeyEvent>& out) {
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const std::string_view rest = bytes.substr(pos);
    const Step step = rest[0] == ESC ? escape_step(rest, complete) : plain_step(rest, complete);
    if (step.kind == Step::Kind::incomplete) break;
    if (step.kind == Step::Kind::key) out.push_back(step.key);
    pos += step.used;
  }
  return pos;
}

std::vector<KeyEvent> decode_all(std::string_view bytes) {
  std::vector<KeyEvent> out;
  decode(bytes, true, out);
  return out;
}

}  // namespace term
