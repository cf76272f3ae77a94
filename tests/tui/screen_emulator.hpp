// A small terminal emulator for tests: it applies the sequences the output layer writes (CUP, SGR,
// clear, cursor visibility, scroll region with index and reverse index) and UTF-8 text with the
// cell widths the grid uses, so what a series of frames leaves on the screen can be compared with
// the grid.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "text/chars.hpp"
#include "text/utf8.hpp"
#include "tui/grid.hpp"

namespace tui::testing {

class ScreenEmulator {
 public:
  ScreenEmulator(std::uint16_t w, std::uint16_t h) : screen_(w, h) {}

  const Grid& screen() const { return screen_; }
  // Whether the screen shows `frame`, cell for cell, as a terminal in colour shows it: there a
  // marked cell (drawn reversed only without colours) looks like any other.
  bool shows(const Grid& frame) const {
    return std::equal(screen_.cells().begin(), screen_.cells().end(), frame.cells().begin(),
                      [](const Cell& seen, Cell wanted) {
                        wanted.modifiers = static_cast<Modifier>(static_cast<std::uint8_t>(wanted.modifiers) &
                                                                 ~static_cast<std::uint8_t>(Modifier::marked));
                        return seen == wanted;
                      });
  }
  bool cursor_visible() const { return cursor_visible_; }
  Position cursor() const { return Position{x_, y_}; }

  void feed(std::string_view bytes) {
    std::size_t pos = 0;
    while (pos < bytes.size()) {
      if (bytes[pos] == '\x1b') {
        pos = control(bytes, pos);
        continue;
      }
      const std::size_t start = pos;
      const char32_t c = text::next_char(bytes, pos);
      print(bytes.substr(start, pos - start), text::cell_width(c));
    }
  }

 private:
  std::size_t control(std::string_view b, std::size_t pos) {
    if (b[pos + 1] == 'D' || b[pos + 1] == 'M') {  // IND, RI: a move that scrolls at the margin
      index(b[pos + 1] == 'D');
      return pos + 2;
    }
    // ESC [ params final
    std::size_t i = pos + 2;
    std::string params;
    while (i < b.size() && (b[i] < 0x40 || b[i] > 0x7E)) params += b[i++];
    const char final = b[i];
    if (final == 'H') {
      const auto semi = params.find(';');
      y_ = semi == std::string::npos ? 0 : static_cast<std::uint16_t>(std::stoi(params) - 1);
      x_ = semi == std::string::npos ? 0 : static_cast<std::uint16_t>(std::stoi(params.substr(semi + 1)) - 1);
    } else if (final == 'r') {
      const auto semi = params.find(';');
      top_ = semi == std::string::npos ? 0 : static_cast<std::uint16_t>(std::stoi(params) - 1);
      bottom_ = semi == std::string::npos ? screen_.height()
                                          : static_cast<std::uint16_t>(std::stoi(params.substr(semi + 1)));
      x_ = y_ = 0;
    } else if (final == 'J') {
      screen_.reset();
    } else if (final == 'm') {
      sgr(params);
    } else if (params == "?25" && final == 'l') {
      cursor_visible_ = false;
    } else if (params == "?25" && final == 'h') {
      cursor_visible_ = true;
    }
    return i + 1;
  }

  void sgr(const std::string& params) {
    std::vector<int> v;
    std::size_t start = 0;
    while (start <= params.size()) {
      const auto end = params.find(';', start);
      const std::string part = params.substr(start, end - start);
      v.push_back(part.empty() ? 0 : std::stoi(part));
      if (end == std::string::npos) break;
      start = end + 1;
    }
    for (std::size_t i = 0; i < v.size(); ++i) {
      switch (v[i]) {
        case 0: pen_ = Cell::blank(); break;
        case 1: pen_.modifiers |= Modifier::bold; break;
        case 3: pen_.modifiers |= Modifier::italic; break;
        case 4: pen_.modifiers |= Modifier::underlined; break;
        case 22: pen_.modifiers = pen_.modifiers & (Modifier::italic | Modifier::underlined); break;
        case 23: pen_.modifiers = pen_.modifiers & (Modifier::bold | Modifier::underlined); break;
        case 24: pen_.modifiers = pen_.modifiers & (Modifier::bold | Modifier::italic); break;
        case 39: pen_.fg = Color::reset(); break;
        case 49: pen_.bg = Color::reset(); break;
        case 97: pen_.fg = Color::white(); break;
        case 107: pen_.bg = Color::white(); break;
        case 38: case 48: {
          const Color c = Color::rgb(static_cast<std::uint8_t>(v[i + 2]), static_cast<std::uint8_t>(v[i + 3]),
                                     static_cast<std::uint8_t>(v[i + 4]));
          (v[i] == 38 ? pen_.fg : pen_.bg) = c;
          i += 4;
          break;
        }
        default: break;
      }
    }
  }

  // Like xterm: a zero-width character joins the cell before the cursor, and writing over either
  // half of a wide character blanks the other half.
  void print(std::string_view symbol, int width) {
    if (width == 0) {
      if (x_ > 0) {
        std::uint16_t lead = static_cast<std::uint16_t>(x_ - 1);
        if (screen_.at(lead, y_).width == 0 && lead > 0) --lead;
        screen_.at(lead, y_).symbol.append(symbol);
      }
      return;
    }
    if (x_ + width > screen_.width() || y_ >= screen_.height()) return;
    const Rect r{x_, y_, static_cast<std::uint16_t>(width), 1};
    screen_.clear(r);  // splits any wide character the new one cuts
    Cell cell = pen_;
    cell.symbol.assign(symbol);
    cell.width = static_cast<std::uint8_t>(width);
    screen_.at(x_, y_) = cell;
    if (width == 2) {
      Cell rest = cell;
      rest.symbol.assign("");
      rest.width = 0;
      screen_.at(static_cast<std::uint16_t>(x_ + 1), y_) = rest;
    }
    x_ = static_cast<std::uint16_t>(x_ + width);
  }

  // Rows that come in are blanks in the default colours (the output layer resets the style first).
  // Done cell by cell here, apart from the grid's own row shifting that the terminal relies on.
  void index(bool down) {
    if (down && y_ + 1 == bottom_) {
      for (std::uint16_t y = top_; y + 1 < bottom_; ++y) copy_row(static_cast<std::uint16_t>(y + 1), y);
      blank_row(static_cast<std::uint16_t>(bottom_ - 1));
    } else if (!down && y_ == top_) {
      for (std::uint16_t y = static_cast<std::uint16_t>(bottom_ - 1); y > top_; --y) copy_row(static_cast<std::uint16_t>(y - 1), y);
      blank_row(top_);
    } else if (down) {
      ++y_;
    } else if (y_ > 0) {
      --y_;
    }
  }

  void copy_row(std::uint16_t from, std::uint16_t to) {
    for (std::uint16_t x = 0; x < screen_.width(); ++x) screen_.at(x, to) = screen_.at(x, from);
  }
  void blank_row(std::uint16_t y) {
    for (std::uint16_t x = 0; x < screen_.width(); ++x) screen_.at(x, y) = Cell::blank();
  }

  Grid screen_;
  std::uint16_t top_ = 0;
  std::uint16_t bottom_ = screen_.height();  // the scroll region's rows [top_, bottom_)
  Cell pen_ = Cell::blank();
  std::uint16_t x_ = 0, y_ = 0;
  bool cursor_visible_ = true;
};

}  // namespace tui::testing
