// The two prompt overlays: the find bar near the bottom and the quick-open window, each with its caret.
#include <algorithm>

#include "text/utf8.hpp"
#include "tui/block.hpp"
#include "tui/clear.hpp"
#include "tui/list.hpp"
#include "tui/paragraph.hpp"
#include "ui/colors.hpp"
#include "ui/draw.hpp"
#include "ui/theme.hpp"

namespace ui {
namespace {

using tui::Rect;
using tui::Style;

// Saturates rather than wraps, so a coordinate beyond 65535 becomes 65535 and stays off screen
// instead of folding back to a small value.
std::uint16_t clamp16(std::size_t v) { return static_cast<std::uint16_t>(std::min<std::size_t>(v, UINT16_MAX)); }

void draw_find_bar(tui::Frame& frame, const app::Find& find) {
  const Rect a = frame.area;
  // Two thirds of the frame's width, at least 24, never wider than the frame. A width of 90 gives
  // 60, 30 gives 24, and 20 gives 20.
  const std::uint16_t bw = std::min<std::uint16_t>(std::max<std::uint16_t>(2 * a.width / 3, 24), a.width);
  // Three rows above the bottom and centred. The max with 0 puts the bar on the top row of a frame
  // under three rows tall.
  const Rect bar{clamp16(a.x + (a.width - bw) / 2), clamp16(a.y + std::max(a.height - 3, 0)), bw, 1};
  frame.render(tui::Clear{}, bar);
  frame.render(tui::Paragraph{{tui::Line(" Buscar: " + find.query)}, Style::colors(BRIGHT, ACTIVE_BG)}, bar);
  if (bw == 0) return;
  // The 9 is the character length of the " Buscar: " prefix. Characters are counted, not bytes,
  // and the caret is held to the bar's last column for long queries.
  const std::size_t caret = bar.x + 9 + text::char_count(find.query);
  frame.set_cursor({clamp16(std::min<std::size_t>(caret, bar.x + bw - 1)), bar.y});
}

void draw_quick_open(tui::Frame& frame, const app::App& app, const app::QuickOpen& q) {
  const Rect a = frame.area;
  const auto results = app.tree ? app.tree->search(q.query) : std::vector<text::Path>{};
  // Three fifths of the width, at least 30, within the frame. The height is up to ten result rows
  // plus two borders and the input row, so 4 results give 7 rows.
  const std::uint16_t qw = std::min<std::uint16_t>(std::max<std::uint16_t>(3 * a.width / 5, 30), a.width);
  const std::uint16_t qh = std::min<std::uint16_t>(clamp16(std::min<std::size_t>(results.size(), 10) + 3), a.height);
  // A third of the spare height goes above, so the window sits higher than centre.
  const Rect win{clamp16(a.x + (a.width - qw) / 2), clamp16(a.y + (a.height - qh) / 3), qw, qh};

  frame.render(tui::Clear{}, win);
  frame.render(tui::Block{tui::Borders::all, Style::with_fg(POPUP_BORDER), " Quick Open ", Style::with_fg(FOLDER_FG),
                          Style{}},
               win);
  const Rect input{clamp16(win.x + 2), clamp16(win.y + 1), clamp16(std::max(qw - 4, 0)), 1};
  frame.render(tui::Paragraph{{tui::Line("› " + q.query)}, Style::colors(BRIGHT, BAR_BG)},
               input.intersection(a));

  const Rect rows{clamp16(win.x + 1), clamp16(win.y + 2), clamp16(std::max(qw - 2, 0)), clamp16(std::max(qh - 3, 0))};
  const std::size_t r = std::max<std::size_t>(rows.height, 1);
  // Scrolls so the selection is the last shown row once it passes the window. With 10 rows and
  // selection 12, the list starts at 3 and highlights row 9.
  const std::size_t first = q.selected + 1 > r ? q.selected + 1 - r : 0;
  tui::List list;
  for (std::size_t i = first; i < results.size() && i < first + rows.height; ++i) {
    list.items.push_back({app.tree->relative(results[i]), Style{}});
  }
  list.style = Style::with_bg(theme_colors().bg);
  list.highlight_style = Style::with_bg(ACTIVE_BG).marked();
  tui::ListState state{q.selected - first, 0};
  if (!list.items.empty()) frame.render(list, rows, state);
  // Two columns of border and padding plus the two-character "› " prefix put the caret after the
  // query.
  frame.set_cursor({clamp16(win.x + 4 + text::char_count(q.query)), clamp16(win.y + 1)});
}

}  // namespace

void draw_prompt(tui::Frame& frame, const app::App& app) {
  // Dereferences the prompt, so it is called only while a prompt is open. Any prompt that is not
  // Find is taken as Quick Open.
  if (const auto* find = std::get_if<app::Find>(&*app.prompt)) {
    draw_find_bar(frame, *find);
  } else {
    draw_quick_open(frame, app, std::get<app::QuickOpen>(*app.prompt));
  }
}

}  // namespace ui
