// The editor area: the welcome screen without a document, else the shown tab's text in the
// text-editing widget beside a line-number gutter, inside a scroll area over both axes.
#include "gui/main/editor.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "gui/main/editor_layout.hpp"
#include "gui/main/pravell_app.hpp"
#include "gui/main/theme.hpp"
#include "gui/shell/fonts.hpp"
#include "gui/widgets/text_edit.hpp"
#include "gui/widgets/text_nav.hpp"
#include "text/utf8.hpp"

namespace gui {

namespace {

void label(const char* text) { ImGui::TextUnformatted(text); }

void welcome(const std::string& status) {
  ImGui::Dummy(ImVec2(0.0f, 24.0f));
  ImGui::PushFont(shell::font(shell::Family::proportional, shell::HEADING_SIZE));
  ImGui::PushStyleColor(ImGuiCol_Text, FOLDER_FG.packed());
  label("pravell");
  ImGui::PopStyleColor();
  ImGui::PopFont();
  label("Editor de código desktop inspirado no Orvick");
  ImGui::Dummy(ImVec2(0.0f, 12.0f));
  label("Ctrl+P   abrir arquivo pelo nome");
  label("Ctrl+B   mostrar/ocultar explorador");
  label("Ctrl+S   salvar");
  ImGui::Dummy(ImVec2(0.0f, 12.0f));
  ImGui::PushStyleColor(ImGuiCol_Text, DIM.packed());
  ImGui::TextUnformatted(status.data(), status.data() + status.size());
  ImGui::PopStyleColor();
}

// The gutter's background over the visible height, and the numbers of the lines that show.
void gutter(const widgets::TextEditResult& edit, float x0, float row_height) {
  ImGuiWindow* window = ImGui::GetCurrentWindow();
  ImDrawList* draw = window->DrawList;
  const ImRect clip = window->ClipRect;
  draw->AddRectFilled(ImVec2(x0, clip.Min.y), ImVec2(x0 + GUTTER_WIDTH, clip.Max.y), GUTTER_BG.packed());

  const widgets::TextLayout& layout = *edit.layout;
  ImFont* font = shell::font(shell::Family::monospace, NUMBER_FONT_SIZE);
  // Rows are evenly spaced, so the lines that can show follow from the clip rectangle.
  const float above = std::floor((clip.Min.y - edit.text_origin.y - row_height) / layout.row_height);
  const std::size_t first = above <= 0.0f ? 0 : static_cast<std::size_t>(above);
  for (std::size_t line = first; line < layout.line_count(); ++line) {
    const float y = edit.text_origin.y + static_cast<float>(line) * layout.row_height;
    if (y > clip.Max.y) break;
    if (y + row_height < clip.Min.y) continue;
    const std::string number = std::to_string(line + 1);
    const float width = font->CalcTextSizeA(NUMBER_FONT_SIZE, FLT_MAX, 0.0f, number.c_str()).x;
    draw->AddText(font, NUMBER_FONT_SIZE, ImVec2(x0 + NUMBER_RIGHT - width, y), DIM.packed(), number.c_str());
  }
}

}  // namespace

LineColumn line_and_column(std::string_view text, std::size_t byte) {
  const std::string_view before = text.substr(0, std::min(byte, text.size()));
  const std::size_t lf = before.rfind('\n');
  // A byte-order mark is no column.
  const std::size_t start = lf == std::string_view::npos ? std::min(widgets::text_start(text), before.size()) : lf + 1;
  return LineColumn{1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n')),
                    1 + text::char_count(before.substr(start))};
}

void PravellApp::editor(shell::Context& ctx) {
  if (tabs.empty()) {
    welcome(status);
    return;
  }
  active = std::min(active, tabs.size() - 1);
  Tab& tab = tabs[active];
  ImFont* font = shell::font(shell::Family::monospace, EDITOR_FONT_SIZE);
  EditorLayout layout{tab.layout_text, tab.layout_cache, tab.extension, font, EDITOR_FONT_SIZE, false, std::nullopt};
  const float row_height = font->FontSize;
  std::size_t cursor = 0;  // a byte offset; the start without the keyboard
  // The quick-open field takes the keyboard in this frame; a later click into the text gives it back.
  if (quick_open_state && quick_open_state->request_focus) editor_focused = false;
  tab.edit.focused = editor_focused;

  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0.0f, 0.0f));
  ImGui::BeginChild(EDITOR_SCROLL_ID, ImVec2(0.0f, 0.0f), false, ImGuiWindowFlags_HorizontalScrollbar);
  ImGui::PopStyleVar();
  const float x0 = ImGui::GetCursorScreenPos().x;
  ImGui::Dummy(ImVec2(GUTTER_WIDTH, 0.0f));
  ImGui::SameLine();
  const widgets::TextEditResult edit =
      widgets::text_edit("##editor_text", tab.text, tab.edit, ctx.input, std::ref(layout), {EDITOR_ROWS});
  editor_focused = tab.edit.focused;
  if (edit.cursor) cursor = edit.cursor->cursor;
  gutter(edit, x0, row_height);
  ImGui::EndChild();
  if (layout.colours_pending) ctx.wants_frame = true;

  // Only the cursor's own line is walked, from the line feed before it (so that it is never taken
  // for the start of the text); the lines above come from the layout's line index.
  const std::size_t line = edit.layout->line_of_byte(std::min(cursor, tab.text.size()));
  const std::size_t from = line == 0 ? 0 : edit.layout->line_begin(line) - 1;
  const LineColumn at = line_and_column(std::string_view(tab.text).substr(from), cursor - from);
  caret_line = line - (line == 0 ? 0 : 1) + at.line;
  caret_col = at.column;
}

}  // namespace gui
