// Following the text's changes in the layout and the colours, and colouring the lines in view.
#include "gui/main/editor_layout.hpp"

#include <imgui_internal.h>

#include <cmath>

#include "highlight/highlighter.hpp"

namespace gui {

namespace {

ImU32 opaque(highlight::engine::Color c) { return IM_COL32(c.r, c.g, c.b, 255); }

std::shared_ptr<EditorCache> fresh_cache(std::string_view text, const std::string& extension, ImFont* font,
                                         float font_size) {
  const highlight::Highlighter& hl = highlight::highlighter();
  const highlight::Rgb fg = hl.foreground;
  widgets::TextLayout layout = widgets::lay_out(text, font, font_size, IM_COL32(fg.r, fg.g, fg.b, 255));
  const std::size_t lines = layout.line_count();
  return std::make_shared<EditorCache>(EditorCache{
      std::move(layout), extension, highlight::TextColours(hl.syntax_set, hl.theme, hl.choose_grammar(extension), lines)});
}

// The lines of the layout inside the current window's clip rectangle, with one more on each side,
// the text's top being at `top`.
struct Rows {
  std::size_t first = 0;
  std::size_t end = 0;
};
Rows rows_in_view(const widgets::TextLayout& layout, float top) {
  const ImGuiWindow* window = ImGui::GetCurrentWindow();
  const float above = std::floor((window->ClipRect.Min.y - top) / layout.row_height) - 1.0f;
  const float below = std::ceil((window->ClipRect.Max.y - top) / layout.row_height) + 1.0f;
  const auto row = [&](float r) { return r <= 0.0f ? 0 : std::min(layout.line_count(), static_cast<std::size_t>(r)); };
  return Rows{row(above), row(below)};
}

void colour_view(EditorCache& cache, std::string_view text, float top) {
  widgets::TextLayout& layout = cache.layout;
  const highlight::IndexedText indexed = layout.index.over(text);
  const Rows rows = rows_in_view(layout, top);
  cache.colours.show(rows.first, rows.end);
  cache.colours.parse(indexed, std::chrono::steady_clock::now() + PARSE_SLICE);
  const auto lines = cache.colours.lines(indexed, rows.first, rows.end);
  layout.coloured_first = rows.first;
  layout.coloured.resize(lines.size());
  for (std::size_t k = 0; k < lines.size(); ++k) {
    layout.coloured[k] = lines[k] ? runs_of_line(layout.line_begin(rows.first + k), *lines[k]) : std::vector<widgets::TextRun>{};
  }
}

}  // namespace

std::vector<widgets::TextRun> runs_of_line(std::size_t begin, const std::vector<highlight::StyledSpan>& spans) {
  std::vector<widgets::TextRun> runs;
  runs.reserve(spans.size());
  for (const highlight::StyledSpan& span : spans) {
    const std::uint8_t font_style = span.style.font_style;
    runs.push_back(widgets::TextRun{begin, begin + span.text.size(), opaque(span.style.foreground),
                                    (font_style & highlight::engine::FONT_ITALIC) != 0,
                                    (font_style & highlight::engine::FONT_UNDERLINE) != 0});
    begin += span.text.size();
  }
  return runs;
}

std::shared_ptr<const widgets::TextLayout> EditorLayout::operator()(std::string_view text) {
  // Another grammar or font (neither changes for a tab in practice) starts over.
  const bool stale = layout_cache && (layout_cache->extension != extension || layout_cache->layout.font != font);
  if (text != layout_text || stale) {  // lengths first
    if (layout_cache && !stale) {
      const highlight::SharedBytes shared = highlight::shared_bytes(layout_text, text);
      layout_cache->colours.edit(layout_cache->layout.update(layout_text, text, shared));
      // Only the changed bytes are written: the key is as long as the document.
      const std::size_t changed = text.size() - shared.prefix - shared.suffix;
      layout_text.replace(shared.prefix, layout_text.size() - shared.prefix - shared.suffix,
                          text.substr(shared.prefix, changed));
    } else {
      layout_cache = fresh_cache(text, extension, font, font_size);
      layout_text.assign(text);
    }
  }
  if (!layout_cache) {
    // Nothing laid out yet and nothing to lay out: an empty tab that was never edited.
    return std::make_shared<const widgets::TextLayout>(widgets::lay_out("", font, font_size));
  }
  // The widget asks first at its own top-left corner, and again after an edit from below itself.
  if (!text_top) text_top = ImGui::GetCurrentWindow()->DC.CursorPos.y + ImGui::GetStyle().FramePadding.y;
  colour_view(*layout_cache, text, *text_top);
  colours_pending = !layout_cache->colours.complete();
  return std::shared_ptr<const widgets::TextLayout>(layout_cache, &layout_cache->layout);
}

}  // namespace gui
