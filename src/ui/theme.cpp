// The one place where the drawing meets the highlighter's types.
#include "ui/theme.hpp"

#include "highlight/highlighter.hpp"

namespace ui {
namespace {

tui::Color terminal_color(const highlight::Rgb& c) { return tui::Color::rgb(c.r, c.g, c.b); }

// Each font-style bit maps to one modifier independently, and other bits are ignored.
tui::Modifier modifiers_of(std::uint8_t font_style) {
  tui::Modifier m = tui::Modifier::none;
  if (font_style & highlight::engine::FONT_BOLD) m |= tui::Modifier::bold;
  if (font_style & highlight::engine::FONT_ITALIC) m |= tui::Modifier::italic;
  if (font_style & highlight::engine::FONT_UNDERLINE) m |= tui::Modifier::underlined;
  return m;
}

}  // namespace

ThemeColors theme_colors() {
  const highlight::Highlighter& h = highlight::highlighter();
  // Read from the process-wide highlighter at each call, so the colours follow its current theme.
  return {terminal_color(h.foreground), terminal_color(h.background)};
}

std::vector<highlight::SpanList> highlight_rows(std::string_view hint, const text::Lines& lines,
                                                std::size_t first, std::size_t end) {
  return highlight::highlighter().highlight_range(hint, lines, first, end, FRAME_PARSE_BYTES);
}

highlight::WarmResult warm_highlighting(const app::App& app) {
  const buffer::Buffer* b = app.active_buffer();
  // Without an active buffer nothing is parsed, and a default result is returned.
  return b != nullptr ? highlight::highlighter().warm(b->extension(), b->lines, WARM_BYTES) : highlight::WarmResult{};
}

tui::Style piece_style(const highlight::StyledSpan& piece) {
  const auto& fg = piece.style.foreground;
  // The background is left unset, so the piece keeps whatever background the cell was drawn with.
  return tui::Style{tui::Color::rgb(fg.r, fg.g, fg.b), std::nullopt, modifiers_of(piece.style.font_style)};
}

}  // namespace ui
