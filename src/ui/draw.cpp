// The frame: background, layout, tab bar, welcome text, status line, then the overlays.
#include "ui/draw.hpp"

#include <algorithm>

#include "text/utf8.hpp"
#include "tui/layout.hpp"
#include "tui/paragraph.hpp"
#include "ui/colors.hpp"
#include "ui/theme.hpp"

namespace ui {
namespace {

using tui::Constraint;
using tui::Direction;
using tui::Line;
using tui::Paragraph;
using tui::Span;
using tui::Style;

// One span per open buffer, with the active one bright and bold; with no buffers only the program
// name shows. The paragraph cuts the line at the area's right edge, so tabs past it are not shown.
void draw_tab_bar(tui::Frame& frame, tui::Rect area, const app::App& app) {
  Line line;
  if (app.buffers.empty()) {
    line.spans.push_back(Span{" pravell ", Style::colors(DIM, BAR_BG)});
  }
  for (std::size_t i = 0; i < app.buffers.size(); ++i) {
    const auto& b = app.buffers[i];
    std::string label = " ";
    if (b.modified) label += "● ";
    label += b.name();
    label += " ";
    Style style = i == app.active ? Style::colors(BRIGHT, ACTIVE_BG).bold() : Style::colors(DIM, BAR_BG);
    line.spans.push_back(Span{std::move(label), style});
  }
  frame.render(Paragraph{{std::move(line)}, Style::with_bg(BAR_BG)}, area);
}

void draw_welcome(tui::Frame& frame, tui::Rect area, const ThemeColors& theme) {
  const Style shortcut = Style::colors(DIM, theme.bg);
  std::vector<Line> lines;
  lines.emplace_back("pravell — editor de código no terminal", Style::with_fg(BRIGHT));
  lines.emplace_back();
  lines.emplace_back("Ctrl+P  abrir arquivo (quick open)", shortcut);
  lines.emplace_back("Ctrl+E  focar explorador de arquivos", shortcut);
  lines.emplace_back("Ctrl+Q  sair", shortcut);
  frame.render(Paragraph{std::move(lines), Style::colors(theme.fg, theme.bg)}, area);
}

void draw_status(tui::Frame& frame, tui::Rect area, const app::App& app) {
  StatusLine s = status_line(app, area.width);
  // Padding has an empty style, so it keeps the bar background the paragraph paints.
  Line line({Span{std::move(s.left), Style::with_fg(STATUS_LEFT)}, Span{std::move(s.padding), Style{}},
             Span{std::move(s.right), Style::with_fg(STATUS_RIGHT)}});
  frame.render(Paragraph{{std::move(line)}, Style::with_bg(BAR_BG)}, area);
}

}  // namespace

// A frame 40 wide gives 20, and one 100 wide gives 28.
std::uint16_t sidebar_width(std::uint16_t frame_width, bool shown) {
  return shown ? std::min<std::uint16_t>(frame_width / 2, 28) : 0;
}

// Counts characters, not terminal cells. With width 20 and a right text of 8 characters, keep is
// 10, so a 15-character left text is cut to 10 and the padding is 2. When width is at most r + 2,
// left is empty and the right text is still kept whole.
StatusLine compose_status(std::string_view left, std::string_view right, std::size_t width) {
  const std::size_t r = text::char_count(right);
  const std::size_t keep = width > r + 2 ? width - (r + 2) : 0;
  StatusLine s;
  s.left = std::string(left.substr(0, text::byte_offset(left, keep)));
  const std::size_t l = text::char_count(s.left);
  s.padding = std::string(width > l + r ? width - (l + r) : 0, ' ');
  s.right = std::string(right);
  return s;
}

StatusLine status_line(const app::App& app, std::size_t width) {
  std::string left, right;
  if (const buffer::Buffer* b = app.active_buffer()) {
    // The buffer counts rows and columns from 0, and the status line shows them from 1.
    left = b->full_path();
    right = "Ln " + std::to_string(b->cursor_row + 1) + ", Col " + std::to_string(b->cursor_col + 1) + "   " +
            app.language() + "   UTF-8";
  } else {
    left = "pravell";
    right = "Ctrl+P para abrir um arquivo";
  }
  // The status message is added to the left text, so it is cut before the right text.
  if (!app.status.empty()) left += "   —   " + app.status;
  return compose_status(left, right, width);
}

void draw(tui::Frame& frame, app::App& app) {
  const ThemeColors theme = theme_colors();
  // The theme background covers the whole frame first, so cells no region writes still get it.
  frame.grid.paint(frame.area, Style::with_bg(theme.bg));

  // On a frame 1 row high, excess is 2: the middle gives way to 0, then the status row to 0, and
  // the tab bar keeps its row.
  const Constraint rows[] = {Constraint::length(1), Constraint::min(1), Constraint::length(1)};
  const auto parts = tui::split(frame.area, Direction::Vertical, rows);
  // The sidebar's width is taken first and the editor gets the rest. At width 30 with the sidebar
  // shown, that is 15 and 15; with the sidebar hidden, the first part is 0 wide.
  const Constraint columns[] = {Constraint::length(sidebar_width(frame.area.width, app.show_sidebar)),
                                Constraint::min(10)};
  const auto main = tui::split(parts[1], Direction::Horizontal, columns);

  draw_tab_bar(frame, parts[0], app);
  if (app.show_sidebar && app.tree) draw_sidebar(frame, main[0], app);
  // The middle part can be empty when its minimum gave way, and then neither the editor nor the
  // welcome text is drawn.
  if (!main[1].empty()) {
    if (app.active_buffer() != nullptr) {
      draw_editor(frame, main[1], app);
    } else {
      draw_welcome(frame, main[1], theme);
    }
  }
  draw_status(frame, parts[2], app);
  // The prompt is drawn last so its overlay lies over every other region.
  if (app.prompt) draw_prompt(frame, app);
}

}  // namespace ui
