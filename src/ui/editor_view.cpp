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

struct CellList {
  std::vector<char32_t> chars;
  std::vector<Style> styles;

  void push(char32_t c, const Style& s) {
    if (c == U'\t') {
      for (int k = 0; k < 4; ++k) push(U' ', s);
      return;
    }
    chars.push_back(c);
    styles.push_back(s);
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

// Refills `cells` (keeping its capacity) with the shown characters of a line.
void fill_cells(CellList& cells, std::string_view line, const std::vector<highlight::StyledSpan>& pieces,
                const ThemeColors& theme) {
  cells.chars.clear();
  cells.styles.clear();
  for (const highlight::StyledSpan& p : pieces) {
    const Style s = piece_style(p);
    std::size_t pos = 0;
    while (pos < p.text.size()) {
      const char32_t c = text::next_char(p.text, pos);
      if (c != U'\r' && c != U'\n') cells.push(c, s);
    }
  }
  if (cells.chars.empty() && !line.empty()) {
    const Style plain = Style::colors(theme.fg, theme.bg);
    std::size_t pos = 0;
    while (pos < line.size()) cells.push(text::next_char(line, pos), plain);
  }
}

void mark_matches(CellList& cells, std::string_view line, std::string_view needle) {
  for (const auto& [start, end] : match_positions(line, needle)) {
    for (std::size_t i = start; i < std::min(end, cells.styles.size()); ++i) {
      cells.styles[i].fg = MATCH_FG;
      cells.styles[i].bg = MATCH_BG;
      cells.styles[i].modifiers |= tui::Modifier::marked;
    }
  }
}

// Writes the window of the cell list on row `y` from column `x`, in pieces of equal style, as a
// line of spans would be written (a zero-width character at a piece's start joins the piece
// before it, never the gutter). `piece` is scratch space kept between rows.
void put_window(tui::Grid& grid, std::uint16_t x, std::uint16_t y, std::uint16_t limit, std::uint16_t line_start,
                const CellList& cells, std::size_t first, std::size_t width, std::string& piece) {
  first = std::min(first, cells.chars.size());
  const std::size_t end = first + std::min(width, cells.chars.size() - first);
  for (std::size_t i = first; i < end && x < limit;) {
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
  b.scroll_row = follow(b.cursor_row, b.scroll_row, h);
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
  CellList cells;
  std::string number, piece;
  for (std::size_t r = b.scroll_row; r < n && area.y + (r - b.scroll_row) < shown.bottom(); ++r) {
    const auto y = static_cast<std::uint16_t>(area.y + (r - b.scroll_row));
    number = std::to_string(r + 1);
    if (g > 0 && number.size() < static_cast<std::size_t>(g - 1)) number.insert(0, g - 1 - number.size(), ' ');
    number += ' ';
    const std::uint16_t x = frame.grid.put_str(area.x, y, number, gutter, shown.right(), area.x);
    fill_cells(cells, b.lines[r], *colored[r - b.scroll_row], theme);
    if (!needle.empty()) mark_matches(cells, b.lines[r], needle);
    put_window(frame.grid, x, y, shown.right(), area.x, cells, b.scroll_col, tw, piece);
  }

  if (app.prompt || app.focus != app::Focus::Editor) return;
  const std::size_t x = area.x + g + (b.cursor_col - b.scroll_col);
  const std::size_t y = area.y + (b.cursor_row - b.scroll_row);
  if (x < area.right() && y < area.bottom()) {
    frame.set_cursor({static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y)});
  }
}

}  // namespace ui
