// The editor view: a gutter of line numbers, the coloured text of the visible lines with the find
// query's matches marked, scrolling that follows the cursor, and the caret.
//
// Units: the buffer's cursor and scroll columns count characters; a line's cell list has one entry
// per shown character (a tab is four entries); the paragraph places each entry in one or two
// terminal cells.
#include <algorithm>

#include "text/case.hpp"
#include "text/utf8.hpp"
#include "tui/grid.hpp"
#include "ui/colors.hpp"
#include "ui/draw.hpp"
#include "ui/theme.hpp"

namespace ui {
namespace {

using tui::Style;

// The entries [first, first + width) of a line's cell list, which is walked only as far as the
// window reaches: a long line costs the cells shown, not its length.
struct CellWindow {
  std::size_t first = 0;
  std::size_t width = 0;
  std::size_t next = 0;  // index in the whole cell list of the next entry
  std::vector<char32_t> chars;
  std::vector<Style> styles;

  void reset(std::size_t from, std::size_t w) {
    first = from;
    width = w;
    next = 0;
    chars.clear();
    styles.clear();
  }
  bool full() const { return next >= first + width; }
  void push(char32_t c, const Style& s) {
    if (c == U'\t') {
      for (int k = 0; k < 4; ++k) push_entry(U' ', s);
      return;
    }
    push_entry(c, s);
  }
  void push_entry(char32_t c, const Style& s) {
    if (next >= first && !full()) {
      chars.push_back(c);
      styles.push_back(s);
    }
    ++next;
  }
  // Decodes `bytes` into entries until the window is full.
  void push_text(std::string_view bytes, const Style& s) {
    std::size_t pos = 0;
    while (pos < bytes.size() && !full()) push(text::next_char(bytes, pos), s);
  }
};

std::size_t digits(std::size_t n) {
  std::size_t d = 1;
  while (n >= 10) {
    n /= 10;
    ++d;
  }
  return d;
}

// Scrolls the least that keeps `cursor` inside a window of `size` starting at `scroll`.
std::size_t follow(std::size_t cursor, std::size_t scroll, std::size_t size) {
  if (cursor < scroll) return cursor;
  if (cursor >= scroll + size) return cursor + 1 - size;
  return scroll;
}

// Fills the window with the shown characters of a line: from the highlighter's pieces, or plain.
void fill_cells(CellWindow& cells, const text::LineView& line, const std::vector<highlight::StyledSpan>* pieces,
                const ThemeColors& theme) {
  if (pieces) {
    for (const highlight::StyledSpan& p : *pieces) {
      if (cells.full()) break;
      const Style s = piece_style(p);
      std::size_t pos = 0;
      while (pos < p.text.size() && !cells.full()) {
        const char32_t c = text::next_char(p.text, pos);
        if (c != U'\r' && c != U'\n') cells.push(c, s);
      }
    }
  }
  if (cells.next > 0 || line.empty()) return;
  const Style plain = Style::colors(theme.fg, theme.bg);
  if (line.is_flat()) {
    cells.push_text(line.flat(), plain);
    return;
  }
  for (const text::PiecePtr& p : line.pieces()) {
    const std::size_t entries = p->chars + 3 * p->tabs;
    if (cells.next + entries <= cells.first) {  // wholly left of the window
      cells.next += entries;
      continue;
    }
    cells.push_text(p->bytes, plain);
    if (cells.full()) return;
  }
}

void mark_matches(CellWindow& cells, const text::LineView& line, std::string_view needle) {
  std::string scratch;
  for (const auto& [start, end] : match_positions(line.contiguous(scratch), needle)) {
    for (std::size_t i = std::max(start, cells.first); i < std::min(end, cells.first + cells.styles.size()); ++i) {
      cells.styles[i - cells.first].fg = MATCH_FG;
      cells.styles[i - cells.first].bg = MATCH_BG;
      cells.styles[i - cells.first].modifiers |= tui::Modifier::marked;
    }
  }
}

// Writes the window of the cell list on row `y` from column `x`, in pieces of equal style, as a
// line of spans would be written (a zero-width character at a piece's start joins the piece
// before it, never the gutter). `piece` is scratch space kept between rows.
void put_window(tui::Grid& grid, std::uint16_t x, std::uint16_t y, std::uint16_t limit, std::uint16_t line_start,
                const CellWindow& cells, std::string& piece) {
  const std::size_t end = cells.chars.size();
  for (std::size_t i = 0; i < end && x < limit;) {
    std::size_t j = i;
    piece.clear();
    while (j < end && cells.styles[j] == cells.styles[i]) text::append_utf8(piece, cells.chars[j++]);
    x = grid.put_str(x, y, piece, cells.styles[i], limit, line_start);
    i = j;
  }
}

}  // namespace

std::uint16_t gutter_width(std::size_t lines, std::uint16_t width) {
  return static_cast<std::uint16_t>(std::min<std::size_t>(digits(lines) + 2, width));
}

std::vector<std::pair<std::size_t, std::size_t>> match_positions(std::string_view line, std::string_view needle) {
  const std::u32string n = text::decode(needle);
  const std::u32string hay = text::lower_each(line);
  std::vector<std::pair<std::size_t, std::size_t>> out;
  if (n.empty() || hay.size() < n.size()) return out;
  for (std::size_t i = 0; i + n.size() <= hay.size();) {
    if (hay.compare(i, n.size(), n) == 0) {
      out.emplace_back(i, i + n.size());
      i += n.size();
    } else {
      ++i;
    }
  }
  return out;
}

void draw_editor(tui::Frame& frame, tui::Rect area, app::App& app) {
  buffer::Buffer& b = *app.active_buffer();
  const ThemeColors theme = theme_colors();
  const std::uint16_t g = gutter_width(b.lines.size(), area.width);
  const std::size_t tw = area.width - g;
  const std::size_t h = area.height;
  const std::size_t old_scroll = b.scroll_row;
  b.scroll_row = follow(b.cursor_row, b.scroll_row, h);
  // Rows of the text that stay in view only move: the terminal can shift them itself.
  const std::size_t moved = b.scroll_row > old_scroll ? b.scroll_row - old_scroll : old_scroll - b.scroll_row;
  if (moved > 0 && moved < h) {
    const int rows = static_cast<int>(moved);
    frame.scroll = tui::Scroll{area.y, area.bottom(), b.scroll_row > old_scroll ? rows : -rows};
  }
  b.scroll_col = follow(b.cursor_col, b.scroll_col, std::max<std::size_t>(tw, 1));
  app.editor_height = h;

  std::string needle;
  if (app.prompt) {
    if (const auto* find = std::get_if<app::Find>(&*app.prompt); find && !find->query.empty()) {
      needle = text::to_lower(find->query);
    }
  }

  const std::size_t n = std::min(b.scroll_row + h, b.lines.size());
  const auto colored = highlight_rows(b.extension(), b.lines, b.scroll_row, n);
  const tui::Rect shown = area.intersection(frame.grid.area());
  frame.grid.paint(shown, Style::colors(theme.fg, theme.bg));
  const Style gutter = Style::colors(DIM, GUTTER_BG);
  // Kept from row to row, so a frame allocates for its rows only once.
  CellWindow cells;
  std::string number, piece;
  for (std::size_t r = b.scroll_row; r < n && area.y + (r - b.scroll_row) < shown.bottom(); ++r) {
    const auto y = static_cast<std::uint16_t>(area.y + (r - b.scroll_row));
    number = std::to_string(r + 1);
    if (g > 0 && number.size() < static_cast<std::size_t>(g - 1)) number.insert(0, g - 1 - number.size(), ' ');
    number += ' ';
    const std::uint16_t x = frame.grid.put_str(area.x, y, number, gutter, shown.right(), area.x);
    const text::LineView line = b.lines[r];
    cells.reset(b.scroll_col, tw);
    fill_cells(cells, line, colored[r - b.scroll_row].get(), theme);
    if (!needle.empty()) mark_matches(cells, line, needle);
    put_window(frame.grid, x, y, shown.right(), area.x, cells, piece);
  }

  if (app.prompt || app.focus != app::Focus::Editor) return;
  const std::size_t x = area.x + g + (b.cursor_col - b.scroll_col);
  const std::size_t y = area.y + (b.cursor_row - b.scroll_row);
  if (x < area.right() && y < area.bottom()) {
    frame.set_cursor({static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y)});
  }
}

}  // namespace ui
