// Laying out and drawing a coloured text row by row on a grid of cells of one advance.
#include "gui/widgets/text_layout.hpp"

#include <algorithm>
#include <cmath>

#include "text/utf8.hpp"

namespace gui::widgets {

namespace {

// The toolkit's characters are 16 bits wide: anything above is drawn as the replacement glyph.
ImWchar drawn_char(char32_t c) { return c > 0xFFFF ? static_cast<ImWchar>(text::REPLACEMENT) : static_cast<ImWchar>(c); }

// How far an upright glyph leans for italics: horizontal shift per pixel of height.
constexpr float ITALIC_SLANT = 0.2f;

// Zero wide (as a mark at the start of a file, it only tells the encoding).
constexpr char32_t BYTE_ORDER_MARK = 0xFEFF;

// Only a tab, a carriage return and a byte-order mark differ from one cell; every other character,
// however wide its glyph, takes exactly one cell of the grid.
std::uint32_t cells_of(char32_t c) {
  if (c == '\t') return TAB_CELLS;
  return c == '\r' || c == BYTE_ORDER_MARK ? 0 : 1;  // neither is drawn
}

// Decodes the character at `pos` and moves past it.
char32_t next(std::string_view text, std::size_t& pos) {
  // ASCII bytes are decoded here without the library call; everything else goes to
  // text::next_char, which moves `pos` past the whole sequence.
  const unsigned char byte = static_cast<unsigned char>(text[pos]);
  if (byte < 0x80) {
    ++pos;
    return byte;
  }
  return text::next_char(text, pos);
}

// `begin` must be a character boundary, since decoding starts there; the sum is in cells, so a tab
// adds TAB_CELLS and a carriage return adds nothing.
std::uint32_t cells_in(std::string_view text, std::size_t begin, std::size_t end) {
  std::uint32_t cells = 0;
  for (std::size_t pos = begin; pos < end;) cells += cells_of(next(text, pos));
  return cells;
}

// The character boundary in text[begin, end) nearest to `cells` cells from `begin`.
std::size_t boundary_at_cells(std::string_view text, std::size_t begin, std::size_t end, float cells) {
  // Rounds to the nearer side of each character: with cells = 1.4 on "ab", 'a' spans [0, 1) and
  // 1.4 < 0 + 0.5 fails, then 'b' spans [1, 2) and 1.4 < 1 + 0.5 holds, so the result is 1, before
  // 'b'. Before a tab the point must be under 2 cells in, half its 4 cells.
  float pen = 0.0f;
  for (std::size_t pos = begin; pos < end;) {
    std::size_t after = pos;
    const float width = static_cast<float>(cells_of(next(text, after)));
    if (cells < pen + width * 0.5f) return pos;
    pen += width;
    pos = after;
  }
  return end;
}

// Builds the glyph's quad by hand so that its top and bottom edges can be shifted apart; the shift
// grows with height above the baseline, so parts below it lean left. Glyphs with no visible
// pixels, such as a space, draw nothing.
void draw_slanted(ImDrawList* draw, const ImFont* font, float font_size, ImVec2 pos, ImU32 colour, ImWchar c) {
  const ImFontGlyph* glyph = font->FindGlyph(c);
  if (glyph == nullptr || glyph->Visible == 0) return;
  const float scale = font_size / font->FontSize;
  const float x = std::floor(pos.x);
  const float y = std::floor(pos.y);
  const float baseline = y + font->Ascent * scale;
  const float x0 = x + glyph->X0 * scale, x1 = x + glyph->X1 * scale;
  const float y0 = y + glyph->Y0 * scale, y1 = y + glyph->Y1 * scale;
  const float top = ITALIC_SLANT * (baseline - y0), bottom = ITALIC_SLANT * (baseline - y1);
  // Reserves the six indices and four vertices of one quad, which PrimQuadUV then fills.
  draw->PrimReserve(6, 4);
  draw->PrimQuadUV(ImVec2(x0 + top, y0), ImVec2(x1 + top, y0), ImVec2(x1 + bottom, y1), ImVec2(x0 + bottom, y1),
                   ImVec2(glyph->U0, glyph->V0), ImVec2(glyph->U1, glyph->V0), ImVec2(glyph->U1, glyph->V1),
                   ImVec2(glyph->U0, glyph->V1), colour);
}

// The line's runs, with the gaps between them filled with plain runs.
std::vector<TextRun> covering(const std::vector<TextRun>* runs, std::size_t begin, std::size_t end, ImU32 plain) {
  // Each run is clamped into [at, end), so a run before the line or overlapping the previous one
  // shrinks instead of going backwards; for line [10, 20) and a run [12, 15) the result is plain
  // [10, 12), the run, then plain [15, 20).
  std::vector<TextRun> out;
  std::size_t at = begin;
  if (runs != nullptr) {
    for (TextRun run : *runs) {
      run.begin = std::clamp(run.begin, at, end);
      run.end = std::clamp(run.end, run.begin, end);
      if (run.begin > at) out.push_back(TextRun{at, run.begin, plain, false, false});
      if (run.end > run.begin) out.push_back(run);
      at = run.end;
    }
  }
  if (at < end) out.push_back(TextRun{at, end, plain, false, false});
  return out;
}

// `layout.cells` must already hold a slot for every line in [first, end).
void measure_lines(TextLayout& layout, std::string_view text, std::size_t first, std::size_t end) {
  for (std::size_t line = first; line < end; ++line) {
    layout.cells[line] = cells_in(text, layout.line_begin(line), layout.line_end(line));
  }
}

}  // namespace

float cell_advance(const ImFont* font, float font_size) {
  // At least one pixel, because positions are divided by the advance when turned back into cells.
  return std::max(1.0f, std::round(font->GetCharAdvance(' ') * (font_size / font->FontSize)));
}

float char_advance(const ImFont* font, float font_size, char32_t c) {
  return static_cast<float>(cells_of(c)) * cell_advance(font, font_size);
}

float measure(const ImFont* font, float font_size, std::string_view text, std::size_t begin, std::size_t end) {
  return static_cast<float>(cells_in(text, begin, end)) * cell_advance(font, font_size);
}

std::size_t boundary_at_x(const ImFont* font, float font_size, std::string_view text, std::size_t begin,
                          std::size_t end, float x) {
  return boundary_at_cells(text, begin, end, x / cell_advance(font, font_size));
}

TextLayout lay_out(std::string_view text, ImFont* font, float font_size, ImU32 plain) {
  TextLayout layout;
  layout.font = font;
  layout.font_size = font_size;
  // A row is exactly the font size high, with no added spacing.
  layout.row_height = font_size;
  layout.advance = cell_advance(font, font_size);
  layout.plain = plain;
  layout.text_bytes = text.size();
  layout.index = highlight::LineIndex::of(text);
  layout.cells.resize(layout.line_count());
  measure_lines(layout, text, 0, layout.line_count());
  layout.widest = *std::max_element(layout.cells.begin(), layout.cells.end());
  return layout;
}

TextLayout lay_out(std::string_view text, std::vector<TextRun> runs, ImFont* font, float font_size, ImU32 plain) {
  // Every line gets a slot in `coloured`, so `coloured_first` stays 0 and covers the whole text.
  TextLayout layout = lay_out(text, font, font_size, plain);
  layout.coloured.resize(layout.line_count());
  std::size_t line = 0;
  for (const TextRun& run : runs) {
    // A run that crosses line ends is cut at them.
    for (std::size_t at = run.begin; at < run.end;) {
      // Runs come in order, so the line only ever moves forward; std::max keeps it from going
      // back.
      line = std::max(line, layout.line_of_byte(at));
      const std::size_t end = std::min(run.end, layout.line_end(line) + 1);
      layout.coloured[line].push_back(TextRun{at, end, run.colour, run.italic, run.underline});
      at = end;
    }
  }
  return layout;
}

highlight::LineEdit TextLayout::update(std::string_view old_text, std::string_view text,
                                      highlight::SharedBytes shared) {
  // Only the replaced lines are measured again; widths of lines outside the edit are kept as they
  // were.
  const highlight::LineEdit edit = index.update(old_text, text, shared);
  text_bytes = text.size();
  const auto first = cells.begin() + static_cast<std::ptrdiff_t>(edit.first);
  cells.erase(first, first + static_cast<std::ptrdiff_t>(edit.removed));
  cells.insert(cells.begin() + static_cast<std::ptrdiff_t>(edit.first), edit.inserted, 0);
  measure_lines(*this, text, edit.first, edit.first + edit.inserted);
  widest = *std::max_element(cells.begin(), cells.end());
  // The runs' byte offsets no longer match the new text, so they are dropped and every line draws
  // plain until colours are laid out again.
  coloured.clear();
  return edit;
}

float TextLayout::x_of(std::string_view text, std::size_t line, std::size_t byte) const {
  // A byte past the line's end gives the line's full width.
  return static_cast<float>(cells_in(text, line_begin(line), std::min(byte, line_end(line)))) * advance;
}

std::size_t TextLayout::byte_at_x(std::string_view text, std::size_t line, float x) const {
  return boundary_at_cells(text, line_begin(line), line_end(line), x / advance);
}

std::size_t TextLayout::byte_at(std::string_view text, ImVec2 point) const {
  const float row = std::floor(point.y / row_height);
  const std::size_t line = row <= 0.0f ? 0 : std::min(line_count() - 1, static_cast<std::size_t>(row));
  return byte_at_x(text, line, point.x);
}

ImRect TextLayout::cursor_rect_at_byte(std::string_view text, std::size_t byte) const {
  // Bytes beyond the text are clamped to its end, so the rectangle sits after the last character.
  const std::size_t line = line_of_byte(std::min(byte, text_bytes));
  const float x = x_of(text, line, byte);
  const float y = static_cast<float>(line) * row_height;
  return ImRect(x, y, x, y + row_height);
}

void TextLayout::paint(ImDrawList* draw, std::string_view text, ImVec2 origin, const ImRect& clip) const {
  // A text of another length than the one laid out draws nothing, since the line offsets would not
  // match it.
  if (text.size() != text_bytes) return;
  const float first_row = std::floor((clip.Min.y - origin.y) / row_height);
  // Rows above the clip are skipped at once; the loop below stops at the first row below it.
  const std::size_t first = first_row <= 0.0f ? 0 : static_cast<std::size_t>(first_row);
  const float underline_y = font->Ascent * (font_size / font->FontSize) + 1.0f;
  for (std::size_t line = first; line < line_count(); ++line) {
    const float y = origin.y + static_cast<float>(line) * row_height;
    if (y > clip.Max.y) break;
    // `coloured` is indexed from `coloured_first`, so lines outside that window draw plain.
    const bool has_runs = line >= coloured_first && line - coloured_first < coloured.size();
    const std::vector<TextRun> runs =
        covering(has_runs ? &coloured[line - coloured_first] : nullptr, line_begin(line), line_end(line), plain);
    std::uint32_t column = 0;
    for (const TextRun& run : runs) {
      for (std::size_t pos = run.begin; pos < run.end;) {
        const float pen = origin.x + static_cast<float>(column) * advance;
        // Ends only this run; each later run on the row starts further right and stops on its
        // first character.
        if (pen > clip.Max.x) break;
        const char32_t c = next(text, pos);
        const std::uint32_t width = cells_of(c);
        // The column counts every character, even those left of the clip, so that the characters
        // after them keep their grid positions.
        column += width;
        if (pen + static_cast<float>(width) * advance < clip.Min.x || width == 0) continue;
        if (run.italic) {
          draw_slanted(draw, font, font_size, ImVec2(pen, y), run.colour, drawn_char(c));
        } else if (c != ' ' && c != '\t') {
          font->RenderChar(draw, font_size, ImVec2(pen, y), run.colour, drawn_char(c));
        }
        if (run.underline) {
          const float right = pen + static_cast<float>(width) * advance;
          // The stroke spans the character's whole cells, so an underlined tab or space is
          // underlined too.
          draw->AddRectFilled(ImVec2(pen, y + underline_y), ImVec2(right, y + underline_y + 1.0f), run.colour);
        }
      }
    }
  }
}

}  // namespace gui::widgets
