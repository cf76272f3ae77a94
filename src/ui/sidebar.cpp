// The explorer column: the workspace's name as title, then one row per visible entry, indented by
// depth, with a fold marker for folders. The list's corrected offset is written back to the tree.
#include <algorithm>

#include "text/case.hpp"
#include "text/utf8.hpp"
#include "tui/block.hpp"
#include "tui/list.hpp"
#include "ui/colors.hpp"
#include "ui/draw.hpp"

namespace ui {
namespace {

std::string title_of(const text::Path& root) {
  const auto name = text::file_name(root);
  std::string title = " ";
  title += name ? text::to_upper(text::to_display(*name)) : std::string("EXPLORER");
  title += ' ';
  return title;
}

std::string row_text(const files::Entry& e, const files::FileTree& tree) {
  std::string s(2 * e.depth, ' ');
  if (!e.is_dir) {
    s += "· ";
  } else {
    s += tree.collapsed.contains(e.path) ? "▸ " : "▾ ";
  }
  s += text::to_display(text::file_name(e.path).value_or(""));
  return s;
}

}  // namespace

void draw_sidebar(tui::Frame& frame, tui::Rect area, app::App& app) {
  files::FileTree& tree = *app.tree;
  const tui::Color title_fg = app.focus == app::Focus::Explorer ? tui::Color::white() : DIM;
  const tui::Block block{tui::Borders::right, tui::Style::with_fg(SIDEBAR_BORDER), title_of(tree.root),
                         tui::Style::with_fg(title_fg), tui::Style{}};
  frame.render(block, area);

  // Only the rows that fit are turned into text: a workspace can list 4000 entries.
  const auto visible = tree.visible();
  const tui::Rect rows = block.inner(area);
  const std::size_t last = visible.empty() ? 0 : visible.size() - 1;
  tui::ListState state{std::min(tree.selected, last), std::min(tree.offset, last)};
  tui::correct(state, visible.size(), rows.empty() ? 0 : rows.height);

  tui::List list;
  const std::size_t end = std::min<std::size_t>(visible.size(), state.offset + rows.height);
  for (std::size_t row = state.offset; row < end; ++row) {
    const files::Entry& e = tree.entries[visible[row]];
    list.items.push_back({row_text(e, tree), tui::Style::with_fg(e.is_dir ? FOLDER_FG : FILE_FG)});
  }
  list.highlight_style = tui::Style::with_bg(ACTIVE_BG).marked();
  tui::ListState window{state.selected >= state.offset ? state.selected - state.offset : 0, 0};
  frame.render(list, rows, window);
  tree.offset = state.offset;
}

}  // namespace ui
