// The output side of the terminal: control sequences and styled text collected in one buffer and
// handed to a writer in one piece per flush, so a frame reaches the terminal in one write.
#pragma once

#include <cstdint>
#include <expected>
#include <functional>
#include <string>
#include <string_view>

#include "term/color.hpp"
#include "text/io_error.hpp"

namespace term {

// For writing straight to the terminal where no Output exists (before it, or in a fault hook).
inline constexpr std::string_view ENTER_ALTERNATE_SCREEN = "\x1b[?1049h";
inline constexpr std::string_view LEAVE_ALTERNATE_SCREEN = "\x1b[0m\x1b[?1049l";
inline constexpr std::string_view SHOW_CURSOR = "\x1b[?25h";

// Where flushed bytes go: the terminal's file descriptor, or a recorder in tests.
using Writer = std::function<std::expected<void, text::IoError>(std::string_view)>;

// Writes all of `bytes` to `fd`, retrying after partial writes and interruptions.
std::expected<void, text::IoError> write_all(int fd, std::string_view bytes);
Writer fd_writer(int fd);

// True unless NO_COLOR is set to a non-empty value; `no_color` is the variable's value or null.
bool colors_enabled(const char* no_color);
bool colors_enabled_by_environment();

class Output {
 public:
  // With `colors` false no colour sequence is ever written; bold, italic and underline still are.
  Output(Writer writer, bool colors);

  void enter_alternate_screen();
  void leave_alternate_screen();  // also resets the text style
  void hide_cursor();
  void show_cursor();
  void clear_screen();  // in the default colours; the cursor stands at the top left afterwards

  // Scrolls rows [top, bottom) of the screen up by `rows` (down when negative) inside a scroll
  // region, then gives the region back to the whole screen. The rows that come in are blanks in
  // the default colours; the cursor's place is unknown afterwards.
  void scroll_rows(std::uint16_t top, std::uint16_t bottom, int rows);
  // Moves the cursor (0-based column and row); nothing is written when it already stands there.
  void move_to(std::uint16_t x, std::uint16_t y);
  // Sets the style of the text that follows, writing only what differs from the current one.
  void set_style(Color fg, Color bg, Modifier modifiers);
  void reset_style();
  // Text that takes `cells` columns. After text wider than one cell the cursor's place is taken as
  // unknown, because terminals disagree on some widths; the next move is then always written.
  void put(std::string_view text, int cells);

  // Hands everything collected to the writer in one call and empties the buffer.
  std::expected<void, text::IoError> flush();

  // What is collected and not flushed yet.
  std::string_view pending() const { return buffer_; }
  bool colors() const { return colors_; }

 private:
  void write_color(Color c, bool foreground);
  void write_number(unsigned n);

  Writer writer_;
  bool colors_;
  std::string buffer_;
  // What the terminal is known to show; `known_*` false means it must be written again.
  bool known_style_ = false;
  Color fg_{}, bg_{};
  Modifier modifiers_ = Modifier::none;
  bool known_position_ = false;
  std::uint16_t x_ = 0, y_ = 0;
};

}  // namespace term
