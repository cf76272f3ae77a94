// The colour scheme on the toolkit's dark style.
#include "gui/main/theme.hpp"

namespace gui {

ImGuiStyle colour_scheme(const ImGuiStyle& current) {
  ImGuiStyle style = current;
  ImGui::StyleColorsDark(&style);
  ImVec4* c = style.Colors;
  c[ImGuiCol_ChildBg] = PANEL_FILL.vec();    // panels drawn without a fill of their own
  c[ImGuiCol_WindowBg] = WINDOW_FILL.vec();  // floating windows: quick open and the dialogs
  c[ImGuiCol_PopupBg] = WINDOW_FILL.vec();
  c[ImGuiCol_FrameBg] = EXTREME_BG.vec();  // text-entry fields and other recessed areas
  c[ImGuiCol_Text] = TEXT_COLOUR.vec();
  c[ImGuiCol_TextSelectedBg] = SELECTION_BG.vec();
  c[ImGuiCol_Header] = SELECTION_BG.vec();  // the highlight of selected labels
  c[ImGuiCol_HeaderActive] = SELECTION_BG.vec();
  c[ImGuiCol_HeaderHovered] = SELECTION_BG.vec();
  c[ImGuiCol_HeaderHovered].w = HOVER_ALPHA;
  style.ItemSpacing = ImVec2(ITEM_SPACING_X, ITEM_SPACING_Y);
  return style;
}

}  // namespace gui
