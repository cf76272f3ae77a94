// The editor area's layout function: the tab's text coloured by the highlighter, laid out once per
// change of the text and kept in the tab.
#pragma once

#include <imgui.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gui/widgets/text_layout.hpp"
#include "highlight/styled_span.hpp"

namespace gui {

// The runs of the spans over `text`. A line the highlighter could not colour has no spans; it is
// left to the layout's plain colour, so the layout still shows exactly `text`.
std::vector<widgets::TextRun> runs_of(std::string_view text, const std::vector<highlight::StyledSpan>& spans);

// What the layout function holds for one frame: the shown tab's cache key and cache, a copy of its
// grammar hint, and the editor font.
struct EditorLayout {
  std::string& layout_text;
  std::shared_ptr<const widgets::TextLayout>& layout_cache;
  std::string extension;
  ImFont* font = nullptr;
  float font_size = 0.0f;

  // The cached layout when `text` is the cache key, else a newly highlighted one that replaces it.
  std::shared_ptr<const widgets::TextLayout> operator()(std::string_view text);
};

}  // namespace gui
