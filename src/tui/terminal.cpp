// Frame diffing. The previous frame's grid is what the terminal shows; each cell that differs in the
// new one is written, then the grids swap, so after the first frame nothing is allocated.
#include "tui/terminal.hpp"

#include <cstring>
#include <unistd.h>
#include <utility>

namespace tui {

std::expected<Terminal, text::IoError> Terminal::open(int fd) {
  if (!::isatty(fd)) return std::unexpected(text::IoError::from_errno(ENOTTY));
  return Terminal(term::Output(term::fd_writer(fd), term::colors_enabled_by_environment()),
                  [fd] { return term::terminal_size(fd); });
}

Terminal::Terminal(term::Output output, SizeSource size)
    : output_(std::move(output)), size_(std::move(size)) {}

Terminal::Terminal(Terminal&& other) noexcept
    : output_(std::move(other.output_)),
      size_(std::move(other.size_)),
      current_(std::move(other.current_)),
      previous_(std::move(other.previous_)),
      redraw_all_(other.redraw_all_),
      cursor_hidden_(other.cursor_hidden_),
      cursor_known_(other.cursor_known_) {
  other.moved_from_ = true;
}

Terminal::~Terminal() {
  if (moved_from_ || !cursor_hidden_) return;
  output_.show_cursor();
  [[maybe_unused]] auto ignored = output_.flush();
}

std::expected<Rect, text::IoError> Terminal::begin_frame() {
  auto size = size_();
  if (!size) return std::unexpected(size.error());
  if (size->width != current_.width() || size->height != current_.height()) {
    current_.resize(size->width, size->height);
    previous_.resize(size->width, size->height);
    redraw_all_ = true;
  } else {
    current_.reset();
  }
  return current_.area();
}

void Terminal::write_cell(term::Output& out, std::uint16_t x, std::uint16_t y, const Cell& cell) {
  out.move_to(x, y);
  out.set_style(cell.fg, cell.bg, cell.modifiers);
  out.put(cell.symbol.view(), cell.width);
}

// Writing the frame over the previous one shifted is tried when a frame says its rows moved, and
// taken when it makes fewer bytes than writing over the previous one as it is.
bool Terminal::take_scroll(const Scroll& s) {
  const std::uint16_t bottom = std::min(s.bottom, current_.height());
  if (redraw_all_ || s.rows == 0 || s.top >= bottom || static_cast<std::size_t>(std::abs(s.rows)) >= bottom - s.top) {
    return false;
  }
  shifted_ = previous_;
  shifted_.shift_rows(s.top, bottom, s.rows);
  term::Output plain = output_;
  write_changes(plain, previous_);
  term::Output scrolled = output_;
  scrolled.scroll_rows(s.top, bottom, s.rows);
  write_changes(scrolled, shifted_);
  if (scrolled.pending().size() >= plain.pending().size()) return false;
  output_ = std::move(scrolled);
  return true;
}

void Terminal::write_changes(term::Output& out, const Grid& previous) const {
  const std::uint16_t w = current_.width(), h = current_.height();
  const Cell* next = current_.cells().data();
  const Cell* prev = previous.cells().data();
  for (std::uint16_t y = 0; y < h; ++y) {
    const std::size_t row = static_cast<std::size_t>(y) * w;
    // Most rows of most frames are unchanged; one comparison of the row settles them.
    if (!redraw_all_ && std::memcmp(next + row, prev + row, w * sizeof(Cell)) == 0) continue;
    for (std::uint16_t x = 0; x < w; ++x) {
      const std::size_t i = row + x;
      const Cell& cell = next[i];
      // The second half of a wide character is written with its first half.
      if (cell.width == 0) continue;
      bool changed = redraw_all_ || !(cell == prev[i]);
      if (!changed && cell.width == 2 && x + 1 < w) changed = !(next[i + 1] == prev[i + 1]);
      if (changed) write_cell(out, x, y, cell);
    }
  }
}

std::expected<void, text::IoError> Terminal::end_frame(std::optional<Position> cursor, std::optional<Scroll> scroll) {
  if (cursor && !current_.area().contains(*cursor)) cursor.reset();
  if (!scroll || !take_scroll(*scroll)) write_changes(output_, previous_);
  if (cursor) {
    output_.move_to(cursor->x, cursor->y);
    if (cursor_hidden_ || !cursor_known_) output_.show_cursor();
    cursor_hidden_ = false;
  } else if (!cursor_hidden_ || !cursor_known_) {
    output_.hide_cursor();
    cursor_hidden_ = true;
  }
  cursor_known_ = true;
  auto flushed = output_.flush();
  std::swap(current_, previous_);
  if (!flushed) {
    redraw_all_ = true;  // what reached the screen is not known
    return flushed;
  }
  redraw_all_ = false;
  return {};
}

std::expected<void, text::IoError> Terminal::clear() {
  output_.clear_screen();
  redraw_all_ = true;
  return output_.flush();
}

std::expected<void, text::IoError> Terminal::show_cursor() {
  output_.show_cursor();
  cursor_hidden_ = false;
  return output_.flush();
}

std::expected<void, text::IoError> Terminal::hide_cursor() {
  output_.hide_cursor();
  cursor_hidden_ = true;
  cursor_known_ = true;
  return output_.flush();
}

}  // namespace tui
