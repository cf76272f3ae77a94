// The quick-open step: takes its four keys while its field has the keyboard, searches the
// workspace with the query as it stood when the frame began, and shows the floating window with
// the query field and the first results.
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <optional>
#include <vector>

#include "gui/main/line_field.hpp"
#include "gui/main/panel_widgets.hpp"
#include "gui/main/pravell_app.hpp"

namespace gui {

namespace {

enum Key { UP, DOWN, ENTER, KEYPAD_ENTER, ESCAPE, KEY_COUNT };
constexpr shell::KeyChord KEYS[KEY_COUNT] = {
    {SDLK_UP, false}, {SDLK_DOWN, false}, {SDLK_RETURN, false}, {SDLK_KP_ENTER, false}, {SDLK_ESCAPE, false},
};

constexpr const char* WINDOW_ID = "quick_open";
constexpr const char* FIELD_ID = "##query";

constexpr float TOP_OFFSET = 70.0f;
constexpr float CONTENT_WIDTH = 620.0f;
constexpr float CONTENT_HEIGHT = 360.0f;
constexpr float LIST_MAX_HEIGHT = 290.0f;
constexpr std::size_t ROWS_SHOWN = 60;
constexpr float ROW_TEXT = 13.0f;

constexpr ImGuiWindowFlags WINDOW_FLAGS = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoCollapse |
                                          ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                                          ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoScrollbar |
                                          ImGuiWindowFlags_NoScrollWithMouse;

// The heights of the rows when their texts wrap at `width`, and the list's total.
float row_heights(const std::vector<std::string>& texts, float width, std::vector<float>& heights) {
  heights.clear();
  float total = 0.0f;
  ImFont* font = font_at(ROW_TEXT);
  for (const std::string& t : texts) {
    const ImVec2 s = font->CalcTextSizeA(font->FontSize, FLT_MAX, width, t.data(), t.data() + t.size());
    heights.push_back(s.y);
    total += s.y;
  }
  if (!texts.empty()) total += ImGui::GetStyle().ItemSpacing.y * static_cast<float>(texts.size() - 1);
  return total;
}

// The result list; returns the index of a clicked row (the last one clicked). With `follow` set
// (the selection moved by key) the list scrolls the selected row into view.
std::optional<std::size_t> result_list(const std::vector<std::string>& texts, std::size_t selected, bool follow) {
  float width = ImGui::GetContentRegionAvail().x;
  std::vector<float> heights;
  float total = row_heights(texts, width, heights);
  if (total > LIST_MAX_HEIGHT) {
    width -= ImGui::GetStyle().ScrollbarSize;
    total = row_heights(texts, width, heights);
  }
  std::optional<std::size_t> clicked;
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0.0f, 0.0f));
  ImGui::PushStyleColor(ImGuiCol_ChildBg, IM_COL32(0, 0, 0, 0));
  ImGui::BeginChild("##results", ImVec2(0.0f, std::min(total, LIST_MAX_HEIGHT)), false);
  ImGui::PopStyleColor();
  ImGui::PopStyleVar();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    ImGui::PushID(static_cast<int>(i));
    if (selectable_text("##result", texts[i], i == selected, ImVec2(width, heights[i]), ROW_TEXT, std::nullopt, width)) {
      clicked = i;
    }
    if (follow && i == selected) {
      ImGui::ScrollToBringRectIntoView(ImGui::GetCurrentWindow(), ImRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax()));
    }
    ImGui::PopID();
  }
  ImGui::EndChild();
  return clicked;
}

// The window: the query field (editing `query`) over the result rows; returns a clicked row.
std::optional<std::size_t> show_window(shell::Context& ctx, std::string& query, bool focus,
                                       const std::vector<std::string>& texts, std::size_t selected, bool follow) {
  const ImGuiStyle& style = ImGui::GetStyle();
  ImGui::SetNextWindowPos(ImVec2(ImGui::GetIO().DisplaySize.x / 2.0f, TOP_OFFSET), ImGuiCond_Always, ImVec2(0.5f, 0.0f));
  ImGui::SetNextWindowSize(ImVec2(CONTENT_WIDTH + 2 * style.WindowPadding.x, CONTENT_HEIGHT + 2 * style.WindowPadding.y),
                           ImGuiCond_Always);
  ImGui::PushStyleColor(ImGuiCol_WindowBg, BAR_BG.packed());
  ImGui::Begin(WINDOW_ID, nullptr, WINDOW_FLAGS);
  ImGui::PopStyleColor();

  ImGui::Dummy(ImVec2(0.0f, 4.0f));
  Row row(ImGui::GetFrameHeight());
  const ImVec2 prompt = text_size("›");
  row.next(prompt);
  label("›", DEFAULT_TEXT, FOLDER_FG);
  const float field_width = row.right - row.left - style.ItemSpacing.x;
  row.next(ImVec2(field_width, ImGui::GetFrameHeight()));
  line_field(ctx, FIELD_ID, query, "Buscar arquivo por nome...", field_width, focus);
  row.end();
  separator_line();
  const std::optional<std::size_t> clicked = result_list(texts, selected, follow);
  ImGui::End();
  return clicked;
}

// Whether the query field has the keyboard in this step: it asks for it now, or it kept it from the
// last frame and no widget laid out before this step has taken it since.
bool field_has_keyboard(bool focus) {
  if (focus) return true;
  ImGuiWindow* window = ImGui::FindWindowByName(WINDOW_ID);
  const ImGuiID active = ImGui::GetActiveID();
  return window != nullptr && active != 0 && active == window->GetID(FIELD_ID);
}

}  // namespace

void PravellApp::quick_open_window(shell::Context& ctx) {
  std::string query = quick_open_state->query;
  std::size_t selected = quick_open_state->selected;
  const bool focus = quick_open_state->request_focus;

  // The window's keys are the field's: with another widget focused they stay with that widget,
  // so no key press does two things.
  const std::vector<bool> taken = field_has_keyboard(focus) ? ctx.take_keys(KEYS) : std::vector<bool>(KEY_COUNT, false);
  if (taken[ESCAPE]) {
    quick_open_state.reset();
    return;
  }
  const bool enter = taken[ENTER] || taken[KEYPAD_ENTER];
  if (taken[UP] && selected > 0) --selected;
  if (taken[DOWN]) ++selected;

  const std::vector<text::Path> results = tree ? tree->search(query) : std::vector<text::Path>();
  if (results.empty()) {
    selected = 0;
    if (enter) {
      quick_open_state.reset();
      return;
    }
  } else {
    selected = std::min(selected, results.size() - 1);
    if (enter) {
      open_path(results[selected]);
      quick_open_state.reset();
      return;
    }
  }

  std::vector<std::string> texts;
  for (std::size_t i = 0; i < std::min(results.size(), ROWS_SHOWN); ++i) texts.push_back(tree->relative(results[i]));

  const std::optional<std::size_t> clicked = show_window(ctx, query, focus, texts, selected, taken[UP] || taken[DOWN]);

  if (clicked) {
    const text::Path chosen = results[*clicked];
    open_path(chosen);
    quick_open_state.reset();
    return;
  }
  *quick_open_state = QuickOpenState{std::move(query), selected, false};
}

}  // namespace gui
