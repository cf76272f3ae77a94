// Laying out and drawing a coloured text row by row, with the toolkit's font metrics.
#include "gui/widgets/text_layout.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "text/utf8.hpp"

namespace gui::widgets {

namespace {

// The toolkit's characters are 16 bits wide: anything above is drawn as the replacement glyph.
ImWchar drawn_char(char32_t c) { return c > 0xFFFF ? static_cast<ImWchar>(text::REPLACEMENT) : static_cast<ImWchar>(c); }

// Zero wide (as a mark at the start of a file, it only tells the encoding).
constexpr char32_t BYTE_ORDER_MARK = 0xFEFF;

// How far an upright glyph leans for italics: horizontal shift per pixel of height.
constexpr float ITALIC_SLANT = 0.2f;

// Advances `pos` over one character and returns its advance.
float step(const ImFont* font, float font_size, std::string_view text, std::size_t& pos) {
  const unsigned char byte = static_cast<unsigned char>(text[pos]);
  if (byte < 0x80) {
    ++pos;
    return char_advance(font, font_size, byte);
  }
  return char_advance(font, font_size, text::next_char(text, pos));
}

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
  draw->PrimReserve(6, 4);
  draw->PrimQuadUV(ImVec2(x0 + top, y0), ImVec2(x1 + top, y0), ImVec2(x1 + bottom, y1), ImVec2(x0 + bottom, y1),
                   ImVec2(glyph->U0, glyph->V0), ImVec2(glyph->U1, glyph->V0), ImVec2(glyph->U1, glyph->V1),
                   ImVec2(glyph->U0, glyph->V1), colour);
}

// The runs in order, clipped to the text, with the gaps between them filled with plain runs.
std::vector<TextRun> covering(std::vector<TextRun> runs, std::size_t size, ImU32 plain) {
  std::vector<TextRun> out;
  out.reserve(runs.size() + 1);
  std::size_t at = 0;
  for (TextRun& run : runs) {
    run.begin = std::clamp(run.begin, at, size);
    run.end = std::clamp(run.end, run.begin, size);
    if (run.begin > at) out.push_back(TextRun{at, run.begin, plain, false, false});
    if (run.end > run.begin) out.push_back(run);
    at = run.end;
  }
  if (at < size) out.push_back(TextRun{at, size, plain, false, false});
  return out;
}

}  // namespace

float char_advance(const ImFont* font, float font_size, char32_t c) {
  if (c == '\r' || c == BYTE_ORDER_MARK) return 0.0f;  // neither is drawn
  return font->GetCharAdvance(drawn_char(c)) * (font_size / font->FontSize);
}

TextLayout lay_out(std::string_view text, std::vector<TextRun> runs, ImFont* font, float font_size, ImU32 plain) {
  TextLayout layout;
  layout.font = font;
  layout.font_size = font_size;
  layout.row_height = font_size;
  layout.text_bytes = text.size();
  layout.runs = covering(std::move(runs), text.size(), plain);
  std::size_t pos = 0;
  std::size_t chars = 0;
  while (true) {
    const void* lf = pos < text.size() ? std::memchr(text.data() + pos, '\n', text.size() - pos) : nullptr;
    const std::size_t end = lf != nullptr ? static_cast<std::size_t>(static_cast<const char*>(lf) - text.data())
                                          : text.size();
    LayoutLine line{pos, chars, end, 0.0f};
    while (pos < end) {
      line.width += step(font, font_size, text, pos);
      ++chars;
    }
    layout.width = std::max(layout.width, line.width);
    layout.lines.push_back(line);
    if (lf == nullptr) break;
    pos = end + 1;
    ++chars;  // the line feed
  }
  return layout;
}

std::size_t TextLayout::line_of_byte(std::size_t byte) const {
  const auto it = std::upper_bound(lines.begin(), lines.end(), byte,
                                   [](std::size_t b, const LayoutLine& line) { return b < line.byte; });
  return static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, it - lines.begin() - 1));
}

float measure(const ImFont* font, float font_size, std::string_view text, std::size_t begin, std::size_t end) {
  float x = 0.0f;
  for (std::size_t pos = begin; pos < end;) x += step(font, font_size, text, pos);
  return x;
}

std::size_t boundary_at_x(const ImFont* font, float font_size, std::string_view text, std::size_t begin,
                          std::size_t end, float x) {
  float pen = 0.0f;
  std::size_t pos = begin;
  while (pos < end) {
    std::size_t next = pos;
    const float advance = step(font, font_size, text, next);
    if (x < pen + advance * 0.5f) return pos;
    pen += advance;
    pos = next;
  }
  return end;
}

float TextLayout::x_of(std::string_view text, std::size_t line, std::size_t byte) const {
  const LayoutLine& l = lines[line];
  return measure(font, font_size, text, l.byte, std::min(byte, l.end));
}

std::size_t TextLayout::byte_at_x(std::string_view text, std::size_t line, float x) const {
  const LayoutLine& l = lines[line];
  return boundary_at_x(font, font_size, text, l.byte, l.end, x);
}

std::size_t TextLayout::byte_at(std::string_view text, ImVec2 point) const {
  const float row = std::floor(point.y / row_height);
  const std::size_t line =
      row <= 0.0f ? 0 : std::min(lines.size() - 1, static_cast<std::size_t>(row));
  return byte_at_x(text, line, point.x);
}

ImRect TextLayout::cursor_rect_at_byte(std::string_view text, std::size_t byte) const {
  const std::size_t line = line_of_byte(std::min(byte, text_bytes));
  const float x = x_of(text, line, byte);
  const float y = static_cast<float>(line) * row_height;
  return ImRect(x, y, x, y + row_height);
}

void TextLayout::paint(ImDrawList* draw, std::string_view text, ImVec2 origin, const ImRect& clip) const {
  if (text.size() != text_bytes || lines.empty()) return;
  const float first_row = std::floor((clip.Min.y - origin.y) / row_height);
  const std::size_t first = first_row <= 0.0f ? 0 : static_cast<std::size_t>(first_row);
  const float underline_y = font->Ascent * (font_size / font->FontSize) + 1.0f;
  for (std::size_t line = first; line < lines.size(); ++line) {
    const float y = origin.y + static_cast<float>(line) * row_height;
    if (y > clip.Max.y) break;
    const LayoutLine& l = lines[line];
    auto run = std::upper_bound(runs.begin(), runs.end(), l.byte,
                                [](std::size_t b, const TextRun& r) { return b < r.end; });
    float pen = origin.x;
    for (std::size_t pos = l.byte; pos < l.end && run != runs.end();) {
      if (pen > clip.Max.x) break;
      while (run != runs.end() && run->end <= pos) ++run;
      if (run == runs.end()) break;
      const char32_t c = text::next_char(text, pos);
      const float advance = char_advance(font, font_size, c);
      if (pen + advance >= clip.Min.x && c != '\r' && c != BYTE_ORDER_MARK) {
        if (run->italic) {
          draw_slanted(draw, font, font_size, ImVec2(pen, y), run->colour, drawn_char(c));
        } else if (c != ' ' && c != '\t') {
          font->RenderChar(draw, font_size, ImVec2(pen, y), run->colour, drawn_char(c));
        }
        if (run->underline) {
          draw->AddRectFilled(ImVec2(pen, y + underline_y), ImVec2(pen + advance, y + underline_y + 1.0f), run->colour);
        }
      }
      pen += advance;
    }
  }
}

}  // namespace gui::widgets
