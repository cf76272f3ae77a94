// One cell of the screen: the text it shows (a character and any zero-width ones joined to it),
// the cells that text takes, and its resolved colours and modifiers.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "tui/style.hpp"

namespace tui {

// The cell's text, held inline so grids copy and compare without allocating. Unused bytes stay
// zero, which keeps comparison a plain comparison of the bytes.
class Symbol {
 public:
  static constexpr std::size_t CAPACITY = 21;

  constexpr Symbol() = default;
  explicit Symbol(std::string_view s) { assign(s); }

  void assign(std::string_view s) {
    if (size_ > s.size()) bytes_.fill(0);
    size_ = static_cast<std::uint8_t>(std::min(s.size(), CAPACITY));
    std::memcpy(bytes_.data(), s.data(), size_);
  }
  // Appends a zero-width character; it is dropped when it does not fit.
  void append(std::string_view s) {
    if (size_ + s.size() > CAPACITY) return;
    std::memcpy(bytes_.data() + size_, s.data(), s.size());
    size_ = static_cast<std::uint8_t>(size_ + s.size());
  }
  std::string_view view() const { return {bytes_.data(), size_}; }
  bool empty() const { return size_ == 0; }

  bool operator==(const Symbol&) const = default;

 private:
  std::array<char, CAPACITY> bytes_{};
  std::uint8_t size_ = 0;
};

struct Cell {
  Symbol symbol{" "};
  // 1 or 2 for a cell that shows its symbol; 0 for the second cell of a wide character, which
  // shows nothing itself and always follows a cell of width 2 with the same colours.
  std::uint8_t width = 1;
  Modifier modifiers = Modifier::none;
  Color fg = Color::reset();
  Color bg = Color::reset();

  static Cell blank() { return Cell{}; }

  // Paints a style: sets what it gives, keeps the rest, adds its modifiers.
  void paint(const Style& s) {
    if (s.fg) fg = *s.fg;
    if (s.bg) bg = *s.bg;
    modifiers |= s.modifiers;
  }

  // Cells are compared as bytes: every field is a byte or a run of bytes, with no padding.
  bool operator==(const Cell& other) const { return std::memcmp(this, &other, sizeof(Cell)) == 0; }
};

static_assert(std::has_unique_object_representations_v<Cell>, "cells must compare as bytes");

}  // namespace tui
