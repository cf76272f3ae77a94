// The events the terminal delivers: key presses decoded from the input bytes, and resizes.
#pragma once

#include <cstdint>
#include <variant>

namespace term {

enum class KeyCode : std::uint8_t {
  Char,  // `KeyEvent::ch` holds the character
  Backspace,
  Enter,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  PageUp,
  PageDown,
  Tab,
  BackTab,
  Delete,
  Insert,
  F,  // `KeyEvent::number` holds 1 to 12
  Null,
  Esc,
};

enum class KeyModifiers : std::uint8_t { none = 0, shift = 1, control = 2, alt = 4 };

constexpr KeyModifiers operator|(KeyModifiers a, KeyModifiers b) {
  return static_cast<KeyModifiers>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr KeyModifiers& operator|=(KeyModifiers& a, KeyModifiers b) { return a = a | b; }
constexpr bool has(KeyModifiers set, KeyModifiers m) {
  return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(m)) != 0;
}

// Legacy terminal input reports presses only; repeat and release exist for terminals that tell them.
enum class KeyKind : std::uint8_t { Press, Repeat, Release };

struct KeyEvent {
  KeyCode code = KeyCode::Null;
  KeyModifiers modifiers = KeyModifiers::none;
  KeyKind kind = KeyKind::Press;
  char32_t ch = 0;         // for KeyCode::Char
  std::uint8_t number = 0;  // for KeyCode::F

  static constexpr KeyEvent key(KeyCode code, KeyModifiers mods = KeyModifiers::none) {
    return KeyEvent{code, mods, KeyKind::Press, 0, 0};
  }
  static constexpr KeyEvent character(char32_t c, KeyModifiers mods = KeyModifiers::none) {
    return KeyEvent{KeyCode::Char, mods, KeyKind::Press, c, 0};
  }
  static constexpr KeyEvent function(std::uint8_t n, KeyModifiers mods = KeyModifiers::none) {
    return KeyEvent{KeyCode::F, mods, KeyKind::Press, 0, n};
  }

  bool operator==(const KeyEvent&) const = default;
};

struct ResizeEvent {
  std::uint16_t width = 0;
  std::uint16_t height = 0;
  bool operator==(const ResizeEvent&) const = default;
};

using Event = std::variant<KeyEvent, ResizeEvent>;

}  // namespace term
