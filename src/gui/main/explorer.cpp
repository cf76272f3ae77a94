// The explorer panel: a header with the reload button, then the workspace tree as one clickable
// row per visible entry. A folder row folds or unfolds the folder, a file row opens the file.
#include <imgui.h>

#include <optional>
#include <string>
#include <vector>

#include "gui/main/panel_widgets.hpp"
#include "gui/main/pravell_app.hpp"
#include "text/paths.hpp"
#include "text/utf8.hpp"

namespace gui {

namespace {

constexpr float HEADER_SIZE = 11.0f;
constexpr float INDENT_PER_LEVEL = 12.0f;
constexpr float INDENT_BASE = 4.0f;

std::string row_text(const files::FileTree& tree, const files::Entry& e) {
  const char* mark = !e.is_dir ? "·" : tree.collapsed.contains(e.path) ? "▸" : "▾";
  const auto name = text::file_name(e.path);
  return std::string(mark) + " " + (name ? text::to_display(*name) : std::string());
}

// The header: "EXPLORER" at the left, the reload button at the right; true when it was clicked.
bool header() {
  Row row(ImGui::GetFrameHeight());
  const ImVec2 title = text_size("EXPLORER", HEADER_SIZE);
  row.next(title);
  label("EXPLORER", HEADER_SIZE, DIM);
  const ImVec2 glyph = text_size("⟳");
  row.next_right(ImVec2(glyph.x + 2 * ImGui::GetStyle().FramePadding.x, glyph.y));
  const bool clicked = ImGui::SmallButton("⟳");
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", "Recarregar");
  row.end();
  return clicked;
}

struct Clicks {
  std::optional<text::Path> to_fold;
  std::optional<text::Path> to_open;
};

// The rows in a scroll area that fills the rest of the panel; the clicks are acted on by the
// caller once the area is closed.
Clicks tree_rows(const files::FileTree& tree, const std::optional<text::Path>& active_path) {
  const std::vector<std::size_t> rows = tree.visible();
  Clicks clicks;
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0.0f, 0.0f));
  ImGui::PushStyleColor(ImGuiCol_ChildBg, IM_COL32(0, 0, 0, 0));
  ImGui::BeginChild("##tree", ImVec2(0.0f, 0.0f), false);
  ImGui::PopStyleColor();
  ImGui::PopStyleVar();
  // Every row is one line of the same height, so only the rows in view are laid out.
  ImGuiListClipper clipper;
  clipper.Begin(static_cast<int>(rows.size()));
  while (clipper.Step()) {
    for (int r = clipper.DisplayStart; r < clipper.DisplayEnd; ++r) {
      const files::Entry& e = tree.entries[rows[static_cast<std::size_t>(r)]];
      const std::string text = row_text(tree, e);
      const ImVec2 size = text_size(text);
      ImGui::PushID(r);
      Row row(size.y);
      row.space(static_cast<float>(e.depth) * INDENT_PER_LEVEL + INDENT_BASE);
      row.next(size);
      const bool selected = active_path && text::same_path(*active_path, e.path);
      if (selectable_text("##row", text, selected, size, DEFAULT_TEXT, e.is_dir ? FOLDER_FG : FILE_FG)) {
        (e.is_dir ? clicks.to_fold : clicks.to_open) = e.path;
      }
      row.end();
      ImGui::PopID();
    }
  }
  ImGui::EndChild();
  return clicks;
}

}  // namespace

void PravellApp::explorer(shell::Context&) {
  ImGui::Dummy(ImVec2(0.0f, 4.0f));
  if (header() && tree) {
    const text::Path root = tree->root;  // the reload replaces the tree that holds it
    open_folder(root);
  }
  separator_line();
  if (!tree) {
    label("Nenhuma pasta aberta");
    return;
  }
  const std::optional<text::Path> active_path =
      active < tabs.size() ? std::optional<text::Path>(tabs[active].path) : std::nullopt;
  const Clicks clicks = tree_rows(*tree, active_path);
  if (clicks.to_fold && !tree->collapsed.erase(*clicks.to_fold)) tree->collapsed.insert(*clicks.to_fold);
  if (clicks.to_open) open_path(*clicks.to_open);
}

}  // namespace gui
