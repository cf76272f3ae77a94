// Colouring the whole text with the highlighter and laying it out without wrapping.
#include "gui/main/editor_layout.hpp"

#include "gui/widgets/text_nav.hpp"
#include "highlight/highlighter.hpp"

namespace gui {

namespace {

ImU32 opaque(highlight::engine::Color c) { return IM_COL32(c.r, c.g, c.b, 255); }

}  // namespace

std::vector<widgets::TextRun> runs_of(std::string_view text, const std::vector<highlight::StyledSpan>& spans) {
  std::vector<widgets::TextRun> runs;
  runs.reserve(spans.size());
  std::size_t pos = 0;
  for (const highlight::StyledSpan& span : spans) {
    if (span.text.empty()) continue;
    // Spans never cross a line end; one that does not fit here belongs to a later line.
    while (pos < text.size() && text.compare(pos, span.text.size(), span.text) != 0) {
      pos = std::min(text.size(), widgets::line_end(text, pos) + 1);
    }
    if (pos >= text.size()) break;
    const std::uint8_t font_style = span.style.font_style;
    runs.push_back(widgets::TextRun{pos, pos + span.text.size(), opaque(span.style.foreground),
                                    (font_style & highlight::engine::FONT_ITALIC) != 0,
                                    (font_style & highlight::engine::FONT_UNDERLINE) != 0});
    pos += span.text.size();
  }
  return runs;
}

std::shared_ptr<const widgets::TextLayout> EditorLayout::operator()(std::string_view text) {
  if (text != layout_text) {  // lengths first
    layout_text.assign(text);
    const highlight::Highlighter& hl = highlight::highlighter();
    const std::vector<highlight::StyledSpan> spans = hl.highlight_text(extension, text);
    const highlight::Rgb fg = hl.foreground;
    layout_cache = std::make_shared<const widgets::TextLayout>(
        widgets::lay_out(text, runs_of(text, spans), font, font_size, IM_COL32(fg.r, fg.g, fg.b, 255)));
  }
  if (layout_cache) return layout_cache;
  // Nothing laid out yet and nothing to lay out: an empty tab that was never edited.
  return std::make_shared<const widgets::TextLayout>(widgets::lay_out("", {}, font, font_size));
}

}  // namespace gui
