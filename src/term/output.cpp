// Control sequences of xterm-compatible terminals: CUP for moves, SGR for styles (24-bit colours
// 38;2 and 48;2, 39 and 49 for the defaults, 97 and 107 for white), DECTCEM for the cursor and
// mode 1049 for the alternate screen.
#include "term/output.hpp"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <unistd.h>

namespace term {

std::expected<void, text::IoError> write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    // write may take fewer bytes than offered; remove_prefix drops what was written and the loop
    // sends the rest, while EINTR retries the same bytes.
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(text::IoError::from_errno(errno));
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return {};
}

Writer fd_writer(int fd) {
  return [fd](std::string_view bytes) { return write_all(fd, bytes); };
}

// Only a set variable with a non-empty value turns colours off, whatever its text, so NO_COLOR=0
// disables them too.
bool colors_enabled(const char* no_color) { return no_color == nullptr || *no_color == '\0'; }

bool colors_enabled_by_environment() { return colors_enabled(std::getenv("NO_COLOR")); }

Output::Output(Writer writer, bool colors) : writer_(std::move(writer)), colors_(colors) {
  // 1 << 16 is 65536 bytes, reserved once so a typical frame can be collected without the buffer
  // growing.
  buffer_.reserve(1 << 16);
}

void Output::enter_alternate_screen() {
  buffer_ += ENTER_ALTERNATE_SCREEN;
  // The cursor's place on the other screen is not tracked, so the next move_to is written in full.
  known_position_ = false;
}

void Output::leave_alternate_screen() {
  buffer_ += LEAVE_ALTERNATE_SCREEN;
  // With the style unknown, the next set_style starts with an SGR 0 before comparing.
  known_style_ = false;
  known_position_ = false;
}

void Output::hide_cursor() { buffer_ += "\x1b[?25l"; }
void Output::show_cursor() { buffer_ += SHOW_CURSOR; }

void Output::clear_screen() {
  // Terminals fill erased cells with the current background, so the style is reset before erasing;
  // ESC [ H then homes the cursor, which is why the position is known as 0, 0.
  reset_style();
  buffer_ += "\x1b[2J\x1b[H";
  known_position_ = true;
  x_ = y_ = 0;
}

void Output::write_number(unsigned n) {
  char digits[12];
  // A 32-bit unsigned has at most ten digits, so twelve chars suffice; to_chars writes no
  // terminator, and ptr marks the end.
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  buffer_.append(digits, end);
}

void Output::move_to(std::uint16_t x, std::uint16_t y) {
  if (known_position_ && x == x_ && y == y_) return;
  buffer_ += "\x1b[";
  // CUP takes a 1-based row, then a column: x 4, y 2 gives ESC [ 3 ; 5 H.
  write_number(y + 1u);
  buffer_ += ';';
  write_number(x + 1u);
  buffer_ += 'H';
  known_position_ = true;
  x_ = x;
  y_ = y;
}

void Output::reset_style() {
  buffer_ += "\x1b[0m";
  known_style_ = true;
  fg_ = bg_ = Color::reset();
  modifiers_ = Modifier::none;
}

// Appends only SGR parameters, without ESC [ or m; a foreground Rgb of 255, 0, 16 gives
// 38;2;255;0;16.
void Output::write_color(Color c, bool foreground) {
  switch (c.kind) {
    case Color::Kind::Default: buffer_ += foreground ? "39" : "49"; break;
    case Color::Kind::White: buffer_ += foreground ? "97" : "107"; break;
    case Color::Kind::Rgb:
      buffer_ += foreground ? "38;2;" : "48;2;";
      write_number(c.r);
      buffer_ += ';';
      write_number(c.g);
      buffer_ += ';';
      write_number(c.b);
      break;
  }
}

void Output::set_style(Color fg, Color bg, Modifier modifiers) {
  // Without colours both colours become the defaults, so no colour parameter ever differs; with
  // colours, marked is stripped, so code 7 is written only when colours are off.
  if (!colors_) {
    fg = bg = Color::reset();
  } else if (has(modifiers, Modifier::marked)) {
    modifiers = static_cast<Modifier>(static_cast<std::uint8_t>(modifiers) & ~static_cast<std::uint8_t>(Modifier::marked));
  }
  // An unknown terminal style is first reset, so the comparisons below are made against a real
  // state.
  if (!known_style_) reset_style();
  if (fg == fg_ && bg == bg_ && modifiers == modifiers_) return;
  buffer_ += "\x1b[";
  bool first = true;
  const auto code = [&](const char* c) {
    if (!first) buffer_ += ';';
    buffer_ += c;
    first = false;
  };
  struct Attr {
    Modifier m;
    const char* on;
    const char* off;
  };
  static constexpr Attr attrs[] = {{Modifier::bold, "1", "22"},
                                   {Modifier::italic, "3", "23"},
                                   {Modifier::underlined, "4", "24"},
                                   {Modifier::marked, "7", "27"}};
  // Only changed attributes are written, on or off. Example: going from bold to italic with a new
  // white foreground yields ESC [ 22;3;97 m.
  for (const Attr& a : attrs) {
    const bool was = has(modifiers_, a.m), now = has(modifiers, a.m);
    if (was != now) code(now ? a.on : a.off);
  }
  if (fg != fg_) {
    if (!first) buffer_ += ';';
    write_color(fg, true);
    first = false;
  }
  if (bg != bg_) {
    if (!first) buffer_ += ';';
    write_color(bg, false);
  }
  buffer_ += 'm';
  fg_ = fg;
  bg_ = bg;
  modifiers_ = modifiers;
}

void Output::put(std::string_view text, int cells) {
  buffer_ += text;
  if (cells != 1) known_position_ = false;
  // x_ advances even when the place becomes unknown; a cells of 0 also makes it unknown.
  x_ = static_cast<std::uint16_t>(x_ + cells);
}

std::expected<void, text::IoError> Output::flush() {
  if (buffer_.empty()) return {};
  auto result = writer_(buffer_);
  // The buffer is emptied even after a failed write, so the next flush does not resend those
  // bytes; the flags below make the next frame restate the style and the position.
  buffer_.clear();
  if (!result) {
    // After a failed write the terminal's state is not known.
    known_style_ = known_position_ = false;
  }
  return result;
}

}  // namespace term
