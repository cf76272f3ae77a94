// Placing the panels; each is a borderless, immovable toolkit window with a fixed identity.
#include "gui/main/panels.hpp"

#include <imgui_internal.h>

#include <algorithm>

namespace gui {

namespace {

// NoBringToFrontOnFocus keeps a clicked panel from rising above other windows; NoSavedSettings
// keeps the fixed positions out of the toolkit's settings file.
constexpr ImGuiWindowFlags PANEL_FLAGS = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                         ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                                         ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
                                         ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse;

// Keys into the explorer window's state storage, which the toolkit keeps for the run, so a dragged
// width survives between frames and while the explorer is hidden.
const ImGuiID WIDTH_KEY = ImHashStr("explorer_width");
const ImGuiID GRAB_KEY = ImHashStr("explorer_grab");

void push_panel_style(ImVec2 margin, ImU32 fill) {
  // The style is pushed only around Begin, where these values take effect, and popped after it so
  // the panel's content is laid out with the ordinary style.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, margin);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
  // A 1 px minimum lets a bar shrink to the height of its content instead of the toolkit's default
  // minimum.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowMinSize, ImVec2(1.0f, 1.0f));
  ImGui::PushStyleColor(ImGuiCol_WindowBg, fill);
}

void pop_panel_style() {
  ImGui::PopStyleColor();
  // Four variables, matching the pushes in push_panel_style.
  ImGui::PopStyleVar(4);
}

ImGuiStorage* explorer_storage() {
  // The window does not exist before the explorer's first Begin, so callers must handle null and
  // fall back to the default width.
  ImGuiWindow* window = ImGui::FindWindowByName(EXPLORER_ID);
  return window != nullptr ? &window->StateStorage : nullptr;
}

// The drag zone along the explorer's right edge.
void explorer_grip(ImGuiWindow* window) {
  const ImVec2 pos = window->Pos;
  const ImVec2 size = window->Size;
  ImGui::SetCursorScreenPos(ImVec2(pos.x + size.x - EXPLORER_GRIP, pos.y));
  // The clip is widened to the whole window (not intersected with the padded one) so the grip at
  // the very edge stays visible and clickable.
  ImGui::PushClipRect(pos, ImVec2(pos.x + size.x, pos.y + size.y), false);
  ImGui::InvisibleButton("##explorer_grip", ImVec2(EXPLORER_GRIP, std::max(size.y, 1.0f)));
  ImGuiStorage& storage = window->StateStorage;
  const float mouse_x = ImGui::GetIO().MousePos.x;
  // On the press, the distance from the pointer to the right edge is kept so the edge does not
  // jump: width 240 at x 0 grabbed at 237 keeps 3, and the pointer at 300 then asks for 303.
  if (ImGui::IsItemActivated()) storage.SetFloat(GRAB_KEY, size.x - (mouse_x - pos.x));
  if (ImGui::IsItemActive()) {
    const float wanted = mouse_x - pos.x + storage.GetFloat(GRAB_KEY, 0.0f);
    // The clamped width takes effect on the next frame, when begin_edge_panel sets the explorer's
    // size.
    storage.SetFloat(WIDTH_KEY, std::clamp(wanted, EXPLORER_MIN_WIDTH, EXPLORER_MAX_WIDTH));
  }
  if (ImGui::IsItemHovered() || ImGui::IsItemActive()) ImGui::SetMouseCursor(ImGuiMouseCursor_ResizeEW);
  ImGui::PopClipRect();
}

void separator(ImGuiWindow* window, Edge edge) {
  const ImU32 colour = ImGui::GetColorU32(ImGuiCol_Separator);
  const ImVec2 a = window->Pos;
  const ImVec2 b(a.x + window->Size.x, a.y + window->Size.y);
  ImDrawList* draw = window->DrawList;
  draw->PushClipRect(a, b, false);
  switch (edge) {
    // Each line is drawn half a pixel inside the side facing the rest of the frame: the tab bar's
    // bottom, the status bar's top, the explorer's right.
    case Edge::top: draw->AddLine(ImVec2(a.x, b.y - 0.5f), ImVec2(b.x, b.y - 0.5f), colour); break;
    case Edge::bottom: draw->AddLine(ImVec2(a.x, a.y + 0.5f), ImVec2(b.x, a.y + 0.5f), colour); break;
    case Edge::left: draw->AddLine(ImVec2(b.x - 0.5f, a.y), ImVec2(b.x - 0.5f, b.y), colour); break;
  }
  draw->PopClipRect();
}

}  // namespace

float explorer_width() {
  ImGuiStorage* storage = explorer_storage();
  return storage != nullptr ? storage->GetFloat(WIDTH_KEY, EXPLORER_WIDTH) : EXPLORER_WIDTH;
}

void begin_edge_panel(const char* id, Edge edge, Free& free, ImVec2 margin) {
  const float width = free.max.x - free.min.x;
  const float height = free.max.y - free.min.y;
  switch (edge) {
    case Edge::top:
      ImGui::SetNextWindowPos(free.min, ImGuiCond_Always);
      ImGui::SetNextWindowSize(ImVec2(width, 0.0f), ImGuiCond_Always);  // 0: the height of the content
      break;
    case Edge::bottom:
      // The pivot (0, 1) anchors the window's bottom-left corner at the free area's bottom, so the
      // bar grows upwards with its content.
      ImGui::SetNextWindowPos(ImVec2(free.min.x, free.max.y), ImGuiCond_Always, ImVec2(0.0f, 1.0f));
      ImGui::SetNextWindowSize(ImVec2(width, 0.0f), ImGuiCond_Always);
      break;
    case Edge::left:
      ImGui::SetNextWindowPos(free.min, ImGuiCond_Always);
      // The kept width is capped by the free width so the explorer never reaches past a narrow
      // window.
      ImGui::SetNextWindowSize(ImVec2(std::min(explorer_width(), width), height), ImGuiCond_Always);
      break;
  }
  push_panel_style(margin, BAR_BG.packed());
  ImGui::Begin(id, nullptr, PANEL_FLAGS);
  pop_panel_style();
}

void end_edge_panel(Edge edge, Free& free) {
  ImGuiWindow* window = ImGui::GetCurrentWindow();
  if (edge == Edge::left) explorer_grip(window);
  separator(window, edge);
  switch (edge) {
    // The free area shrinks by the size the panel actually took this frame, clamped so min never
    // passes max: free y 0..600 with a 30 px bar becomes 30..600.
    case Edge::top: free.min.y = std::min(free.max.y, free.min.y + window->Size.y); break;
    case Edge::bottom: free.max.y = std::max(free.min.y, free.max.y - window->Size.y); break;
    case Edge::left: free.min.x = std::min(free.max.x, free.min.x + window->Size.x); break;
  }
  // End comes last because the window's size and draw list are used above.
  ImGui::End();
}

void begin_central_panel(const char* id, const Free& free, ImU32 fill) {
  ImGui::SetNextWindowPos(free.min, ImGuiCond_Always);
  // At least 1 px each way, since a zero size asks the toolkit to fit the window to its content.
  ImGui::SetNextWindowSize(ImVec2(std::max(free.max.x - free.min.x, 1.0f), std::max(free.max.y - free.min.y, 1.0f)),
                           ImGuiCond_Always);
  // No padding, so the editor's content starts at the panel's corner.
  push_panel_style(ImVec2(0.0f, 0.0f), fill);
  ImGui::Begin(id, nullptr, PANEL_FLAGS);
  pop_panel_style();
}

void end_central_panel() { ImGui::End(); }

}  // namespace gui
