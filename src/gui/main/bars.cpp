// The tab bar (one selectable label and one close button per open tab, in a row that scrolls
// sideways) and the status bar (path, status message, and at the right the position and language).
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <optional>
#include <string>

#include "gui/main/panel_widgets.hpp"
#include "gui/main/pravell_app.hpp"
#include "highlight/highlighter.hpp"
#include "text/paths.hpp"

namespace gui {

namespace {

constexpr float CLOSE_SIZE = 11.0f;
constexpr float TAB_GAP = 4.0f;
constexpr float STATUS_SIZE = 12.0f;
constexpr Rgb MODIFIED_DOT{230, 180, 90};
// The bars are at least this tall; their top and bottom margins are 3 each.
constexpr float BAR_MIN_HEIGHT = 20.0f;
constexpr float BAR_MARGIN_Y = 3.0f;
constexpr float ROW_MIN_HEIGHT = BAR_MIN_HEIGHT - 2 * BAR_MARGIN_Y;

constexpr const char* CLOSE_GLYPH = "✕";
// How far one notch of the wheel scrolls the tab row, in rows of text.
constexpr float WHEEL_STEP_ROWS = 3.0f;

std::string tab_label(const Tab& tab) { return (tab.modified() ? "● " : "") + tab.name(); }

ImVec2 close_button_size() {
  const ImVec2 pad = ImGui::GetStyle().FramePadding;
  const ImVec2 t = text_size(CLOSE_GLYPH, CLOSE_SIZE);
  return ImVec2(t.x + 2 * pad.x, t.y + 2 * pad.y);
}

// A button without background or border; it still lights up under the pointer.
bool frameless_button(const char* text, ImVec2 size) {
  ImGui::PushFont(font_at(CLOSE_SIZE));
  ImGui::PushStyleColor(ImGuiCol_Button, IM_COL32(0, 0, 0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 0.0f);
  const bool clicked = ImGui::Button(text, size);
  ImGui::PopStyleVar();
  ImGui::PopStyleColor();
  ImGui::PopFont();
  return clicked;
}

// The size of the row of tabs: per tab its label, its close button and the gap, with the item
// spacing between all of them.
ImVec2 tab_row_size(const std::vector<std::string>& labels, ImVec2 close) {
  ImVec2 size(0.0f, 0.0f);
  for (const std::string& l : labels) {
    const ImVec2 t = text_size(l);
    size.x += t.x + close.x + TAB_GAP;
    size.y = std::max({size.y, t.y, close.y});
  }
  if (!labels.empty()) size.x += ImGui::GetStyle().ItemSpacing.x * static_cast<float>(3 * labels.size() - 1);
  return size;
}

// The plain wheel over the row scrolls it sideways, as the sideways wheel does.
void scroll_row_by_wheel() {
  const ImGuiIO& io = ImGui::GetIO();
  const float wheel = io.MouseWheel + io.MouseWheelH;
  if (wheel == 0.0f || !ImGui::IsWindowHovered()) return;
  ImGui::SetScrollX(ImGui::GetScrollX() - wheel * WHEEL_STEP_ROWS * ImGui::GetFontSize());
}

// Whether `active` differs from the tab the row showed as active in its last frame (kept by the
// toolkit with the row's scroll position), so that the row brings a newly active tab into view.
bool active_changed(std::size_t active) {
  ImGuiStorage& storage = ImGui::GetCurrentWindow()->StateStorage;
  const ImGuiID key = ImGui::GetID("##shown_active");
  const int now = static_cast<int>(active);
  const bool changed = storage.GetInt(key, -1) != now;
  storage.SetInt(key, now);
  return changed;
}

}  // namespace

void PravellApp::tab_bar(shell::Context&) {
  std::vector<std::string> labels;
  labels.reserve(tabs.size());
  for (const Tab& tab : tabs) labels.push_back(tab_label(tab));

  // The row's size is known before it is laid out, so the scroll area gets its height and its
  // scroll bar in the same frame. The bar is as thin as the panel's bottom margin and lies in it,
  // so the panel keeps its height when the tabs overflow.
  const ImVec2 close = close_button_size();
  const ImVec2 row_size = tab_row_size(labels, close);
  const float row_height = row_size.y;
  const float avail = ImGui::GetContentRegionAvail().x;
  const float bar = row_size.x > avail ? BAR_MARGIN_Y : 0.0f;
  const float area_height = std::max(row_height, ROW_MIN_HEIGHT) + bar;

  ImGui::SetNextWindowContentSize(row_size);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0.0f, 0.0f));
  ImGui::PushStyleVar(ImGuiStyleVar_ScrollbarSize, BAR_MARGIN_Y);
  ImGui::PushStyleColor(ImGuiCol_ChildBg, IM_COL32(0, 0, 0, 0));
  ImGui::BeginChild("##tab_row", ImVec2(avail, area_height), false,
                    ImGuiWindowFlags_HorizontalScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
  ImGui::PopStyleColor();
  ImGui::PopStyleVar(2);
  scroll_row_by_wheel();
  const bool follow = active_changed(active);

  std::optional<std::size_t> to_activate;
  std::optional<std::size_t> to_close;
  Row row(row_height);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    ImGui::PushID(static_cast<int>(i));
    const ImVec2 t = text_size(labels[i]);
    row.next(t);
    const ImVec2 tab_min = ImGui::GetCursorScreenPos();
    if (selectable_text("##tab", labels[i], i == active, t)) to_activate = i;
    row.next(close);
    if (frameless_button(CLOSE_GLYPH, close)) to_close = i;
    if (follow && i == active) {
      ImGui::ScrollToRect(ImGui::GetCurrentWindow(), ImRect(tab_min, ImGui::GetItemRectMax()),
                          ImGuiScrollFlags_KeepVisibleEdgeX | ImGuiScrollFlags_NoScrollParent);
    }
    row.next(ImVec2(TAB_GAP, 0.0f));
    ImGui::PopID();
  }
  if (!labels.empty()) row.end();
  ImGui::EndChild();
  ImGui::GetCurrentWindow()->DC.CursorMaxPos.y -= bar;

  if (to_activate) active = *to_activate;
  if (to_close) close_tab(*to_close);
}

void PravellApp::status_bar(shell::Context&) {
  const bool has_tab = active < tabs.size();
  const std::string left = has_tab ? text::display(tabs[active].path) : std::string("pravell");
  const std::string language =
      has_tab ? highlight::highlighter().syntax_name(tabs[active].extension) : std::string("Texto sem formatação");
  const bool modified = has_tab && tabs[active].modified();
  const std::string position = "Ln " + std::to_string(caret_line) + ", Col " + std::to_string(caret_col) + "   " +
                               language + "   UTF-8";

  const ImVec2 left_size = text_size(left, STATUS_SIZE);
  const ImVec2 position_size = text_size(position, STATUS_SIZE);
  const ImVec2 dot_size = text_size("●");
  float height = std::max({ROW_MIN_HEIGHT, left_size.y, position_size.y});
  if (modified) height = std::max(height, dot_size.y);

  Row row(height);
  row.next(left_size);
  label(left, STATUS_SIZE, FILE_FG);
  if (!status.empty()) {
    row.next(text_size("—", STATUS_SIZE));
    label("—", STATUS_SIZE, DIM);
    row.next(text_size(status, STATUS_SIZE));
    label(status, STATUS_SIZE, DIM);
  }
  row.next_right(position_size);
  label(position, STATUS_SIZE, STATUS_RIGHT);
  if (modified) {
    row.next_right(dot_size);
    label("●", DEFAULT_TEXT, MODIFIED_DOT);
  }
  row.end();
}

}  // namespace gui
