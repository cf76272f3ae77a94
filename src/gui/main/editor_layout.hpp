// The editor area's layout function: the tab's text laid out line by line, following each change
// of the text instead of starting over, and coloured by the highlighter in the lines that show.
// Colours that are not known yet (the parse has not reached a line) leave the line in the theme's
// foreground until a later frame.
#pragma once

#include <imgui.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gui/widgets/text_layout.hpp"
#include "highlight/styled_span.hpp"
#include "highlight/text_colours.hpp"

namespace gui {

// How long one frame parses ahead for the colours of lines not known yet.
inline constexpr std::chrono::milliseconds PARSE_SLICE{5};

// What a tab keeps of its text's layout: the layout and the colours of its lines.
struct EditorCache {
  widgets::TextLayout layout;
  std::string extension;  // the grammar hint the colours are for
  highlight::TextColours colours;
};

// The runs of one line's spans, the line starting at byte `begin`. A line the highlighter could not
// colour has no spans; it is left to the layout's plain colour, so the layout still shows exactly
// the text.
std::vector<widgets::TextRun> runs_of_line(std::size_t begin, const std::vector<highlight::StyledSpan>& spans);

// What the layout function holds for one frame: the shown tab's cache key and cache, a copy of its
// grammar hint, and the editor font.
struct EditorLayout {
  std::string& layout_text;
  std::shared_ptr<EditorCache>& layout_cache;
  std::string extension;
  ImFont* font = nullptr;
  float font_size = 0.0f;
  bool colours_pending = false;  // some line still waits for its colours
  std::optional<float> text_top;  // where the widget puts the text's first row this frame

  // The cached layout, brought up to `text` when that is not the cache key, with the colours of
  // the lines in view.
  std::shared_ptr<const widgets::TextLayout> operator()(std::string_view text);
};

}  // namespace gui
