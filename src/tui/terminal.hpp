// The full-screen terminal object: draws frames through a callback and sends the terminal only the
// cells that changed since the previous frame, with the cursor where the frame put it.
#pragma once

#include <expected>
#include <functional>
#include <optional>

#include "term/output.hpp"
#include "term/size.hpp"
#include "text/io_error.hpp"
#include "tui/frame.hpp"
#include "tui/grid.hpp"

namespace tui {

class Terminal {
 public:
  using SizeSource = std::function<std::expected<term::Size, text::IoError>()>;

  // Over the terminal on `fd` (standard output): its size from the terminal, colours unless
  // NO_COLOR says otherwise.
  static std::expected<Terminal, text::IoError> open(int fd);
  // Over any output and size source; tests use a recorder and a fixed size.
  Terminal(term::Output output, SizeSource size);

  Terminal(Terminal&& other) noexcept;
  Terminal& operator=(Terminal&&) = delete;
  Terminal(const Terminal&) = delete;
  // Shows the cursor again if this object hid it (failures are ignored).
  ~Terminal();

  // Sizes the frame to the terminal, lets `draw` paint it, then writes what changed, places or
  // hides the cursor and flushes: one write per frame, none when nothing changed.
  template <class DrawFn>
  std::expected<void, text::IoError> draw(DrawFn&& draw) {
    auto area = begin_frame();
    if (!area) return std::unexpected(area.error());
    Frame frame{*area, current_, std::nullopt};
    draw(frame);
    return end_frame(frame.cursor, frame.scroll);
  }

  // Clears the screen now; the next frame is then written in full.
  std::expected<void, text::IoError> clear();
  std::expected<void, text::IoError> show_cursor();
  std::expected<void, text::IoError> hide_cursor();

  // For sequences of the program's own, such as leaving the alternate screen; flush it after.
  term::Output& output() { return output_; }
  // The last frame drawn.
  const Grid& last_frame() const { return previous_; }

 private:
  std::expected<Rect, text::IoError> begin_frame();
  std::expected<void, text::IoError> end_frame(std::optional<Position> cursor, std::optional<Scroll> scroll);
  // Writes the frame after scrolling the terminal as the hint says, when that writes less.
  bool take_scroll(const Scroll& scroll);
  // Writes the cells of the frame that differ from `previous`, which the screen shows.
  void write_changes(term::Output& out, const Grid& previous) const;
  static void write_cell(term::Output& out, std::uint16_t x, std::uint16_t y, const Cell& cell);

  term::Output output_;
  SizeSource size_;
  Grid current_;
  Grid previous_;
  Grid shifted_;  // scratch: the previous frame as a scroll would leave it
  bool redraw_all_ = true;   // after a clear, a resize or at the start
  bool cursor_hidden_ = false;
  bool cursor_known_ = false;  // false until the first frame says what the cursor does
  bool moved_from_ = false;
};

}  // namespace tui
