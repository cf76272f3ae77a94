// Grid operations; every one clips to the grid, so widgets can pass any rectangle.
#include "tui/grid.hpp"

#include <algorithm>
#include <cstdlib>

#include "text/chars.hpp"
#include "text/utf8.hpp"

namespace tui {
namespace {

const Cell BLANK = Cell::blank();

bool is_control(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// C0 controls have pictures at U+2400 + c, DEL at U+2421; C1 controls show as U+FFFD.
char32_t picture_of(char32_t c) {
  // Example: a tab (0x09) shows as U+2409.
  if (c < 0x20) return 0x2400 + c;
  if (c == 0x7F) return 0x2421;
  return text::REPLACEMENT;
}

}  // namespace

Grid::Grid(std::uint16_t width, std::uint16_t height) { resize(width, height); }

// Resizing discards all content: every cell becomes blank.
void Grid::resize(std::uint16_t width, std::uint16_t height) {
  width_ = width;
  height_ = height;
  cells_.assign(static_cast<std::size_t>(width) * height, BLANK);
}

void Grid::reset() { std::fill(cells_.begin(), cells_.end(), BLANK); }

// Only colours and modifiers change. Symbols and widths stay, so wide characters remain intact.
void Grid::paint(Rect r, const Style& style) {
  const Rect a = r.intersection(area());
  for (std::uint16_t y = a.y; y < a.bottom(); ++y) {
    Cell* row = &cells_[index(a.x, y)];
    for (std::uint16_t i = 0; i < a.width; ++i) row[i].paint(style);
  }
}

// When cell `x` is the trailing half of a wide character, both halves become single-width spaces
// that keep their colours. This way no orphaned half remains once writing starts or ends at `x`.
// Column 0 can never be a trailing half. `x` may equal the width when it is the end of a range.
void Grid::split_wide_at(std::uint16_t x, std::uint16_t y) {
  if (x == 0 || x >= width_) return;
  Cell& right = at(x, y);
  if (right.width != 0) return;
  Cell& left = at(static_cast<std::uint16_t>(x - 1), y);
  left.symbol.assign(" ");
  left.width = 1;
  right.symbol.assign(" ");
  right.width = 1;
}

void Grid::clear(Rect r) {
  const Rect a = r.intersection(area());
  if (a.empty()) return;
  for (std::uint16_t y = a.y; y < a.bottom(); ++y) {
    // Splitting at both edges before filling turns wide characters that straddle the area's border
    // into spaces, instead of leaving half a character outside.
    split_wide_at(a.x, y);
    split_wide_at(a.right(), y);
    std::fill_n(cells_.begin() + static_cast<std::ptrdiff_t>(index(a.x, y)), a.width, BLANK);
  }
}

// Rows span the whole width and so are contiguous in `cells_`. Example: top 2, bottom 10, rows 3
// moves rows 5 to 9 onto rows 2 to 6 and blanks rows 7 to 9. A shift of the whole span or more
// blanks all of it.
void Grid::shift_rows(std::uint16_t top, std::uint16_t bottom, int rows) {
  bottom = std::min(bottom, height_);
  if (top >= bottom || rows == 0) return;
  const std::size_t n = static_cast<std::size_t>(std::abs(rows));
  const auto row = [&](std::size_t y) { return cells_.begin() + static_cast<std::ptrdiff_t>(index(0, static_cast<std::uint16_t>(y))); };
  const std::size_t span = bottom - top;
  if (n >= span) {
    std::fill(row(top), row(bottom), BLANK);
  } else if (rows > 0) {
    std::move(row(top + n), row(bottom), row(top));
    std::fill(row(bottom - n), row(bottom), BLANK);
  } else {
    // Moving downward goes backward so that no source row is overwritten before it is moved.
    std::move_backward(row(top), row(bottom - n), row(bottom));
    std::fill(row(top), row(top + n), BLANK);
  }
}

void Grid::place(std::uint16_t x, std::uint16_t y, std::string_view symbol, int width,
                 const Style& s) {
  // The split at `x + width` handles the cell just after the new one. If that cell is a trailing
  // half, its leading half lies under the new symbol and would otherwise be orphaned.
  split_wide_at(x, y);
  split_wide_at(static_cast<std::uint16_t>(x + width), y);
  Cell& cell = at(x, y);
  cell.symbol.assign(symbol);
  cell.width = static_cast<std::uint8_t>(width);
  cell.paint(s);
  // The second cell copies the colours and becomes an empty width-0 cell, keeping the invariant
  // that Cell documents.
  if (width == 2) {
    Cell& rest = at(static_cast<std::uint16_t>(x + 1), y);
    rest = cell;
    rest.symbol.assign("");
    rest.width = 0;
  }
}

std::uint16_t Grid::put_str(std::uint16_t x, std::uint16_t y, std::string_view text,
                            const Style& style, std::uint16_t limit) {
  // Passing `x` as the join limit means zero-width characters never attach to cells left of where
  // this call starts.
  return put_str(x, y, text, style, limit, x);
}

// Returns the column after the last cell written. A character that would cross the exclusive
// `limit` ends the write, so a wide character never gets half drawn. Example: limit 10, col 9,
// width 2 stops and returns 9.
std::uint16_t Grid::put_str(std::uint16_t x, std::uint16_t y, std::string_view text,
                            const Style& style, std::uint16_t limit, std::uint16_t join_from) {
  limit = std::min(limit, width_);
  if (y >= height_ || x >= limit) return x;
  std::uint16_t col = x;
  std::size_t pos = 0;
  char encoded[4];
  while (pos < text.size()) {
    const auto byte = static_cast<unsigned char>(text[pos]);
    if (byte >= 0x20 && byte < 0x7F) {  // printable ASCII: one cell, nothing to decode
      if (col + 1 > limit) break;
      place(col, y, text.substr(pos, 1), 1, style);
      ++col;
      ++pos;
      continue;
    }
    const std::size_t start = pos;
    char32_t c = text::next_char(text, pos);
    std::string_view symbol = text.substr(start, pos - start);
    // A literal U+FFFD in the text stays as it is; only a decoding failure counts as broken.
    const bool broken = c == text::REPLACEMENT && symbol != "\xEF\xBF\xBD";
    if (is_control(c) || broken) {
      if (!broken) c = picture_of(c);
      const std::string pic = text::encode(c);
      // The picture is copied into `encoded` because `pic` is destroyed at the end of this block,
      // while `symbol` is still used below.
      std::copy(pic.begin(), pic.end(), encoded);
      symbol = std::string_view(encoded, pic.size());
    }
    const int width = text::cell_width(c);
    if (width == 0) {
      // A zero-width character is added to the preceding cell's symbol without repainting it. It
      // is dropped when no cell has been written after `join_from`. When the preceding cell is a
      // trailing half, the character goes to the wide character's leading cell instead.
      if (col <= join_from) continue;
      std::uint16_t lead = static_cast<std::uint16_t>(col - 1);
      if (at(lead, y).width == 0 && lead > join_from) --lead;
      at(lead, y).symbol.append(symbol);
      continue;
    }
    if (col + width > limit) break;
    place(col, y, symbol, width, style);
    col = static_cast<std::uint16_t>(col + width);
  }
  return col;
}

}  // namespace tui
