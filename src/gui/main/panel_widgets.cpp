// Texts and rows for the panels.
#include "gui/main/panel_widgets.hpp"

#include <algorithm>

#include "gui/shell/fonts.hpp"

namespace gui {

// The size is compared exactly with DEFAULT_TEXT (0.0f), so any other value, however close, gives
// the proportional font at that size.
ImFont* font_at(float size) {
  return size == DEFAULT_TEXT ? ImGui::GetFont() : shell::font(shell::Family::proportional, size);
}

ImVec2 text_size(std::string_view text, float size) {
  // The font is pushed only for the measurement and popped at once, so the caller's current font
  // is left as it was.
  ImGui::PushFont(font_at(size));
  const ImVec2 s = ImGui::CalcTextSize(text.data(), text.data() + text.size());
  ImGui::PopFont();
  return s;
}

void label(std::string_view text, float size, std::optional<Rgb> colour) {
  ImGui::PushFont(font_at(size));
  if (colour) ImGui::PushStyleColor(ImGuiCol_Text, colour->packed());
  ImGui::TextUnformatted(text.data(), text.data() + text.size());
  if (colour) ImGui::PopStyleColor();
  ImGui::PopFont();
}

void separator_line() {
  constexpr float height = 6.0f;
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float width = ImGui::GetContentRegionAvail().x;
  ImGui::Dummy(ImVec2(width, height));
  const float y = at.y + height / 2.0f;
  ImGui::GetWindowDrawList()->AddLine(ImVec2(at.x, y), ImVec2(at.x + width, y), ImGui::GetColorU32(ImGuiCol_Separator));
}

bool selectable_text(const char* id, std::string_view text, bool selected, ImVec2 size, float font_size,
                     std::optional<Rgb> colour, float wrap) {
  // The corner is read before Selectable advances the cursor; the text is drawn by hand at this
  // point afterwards, so the id's own label text never shows as the visible text.
  const ImVec2 at = ImGui::GetCursorScreenPos();
  // A selected label keeps its highlight under the pointer.
  if (selected) ImGui::PushStyleColor(ImGuiCol_HeaderHovered, ImGui::GetStyleColorVec4(ImGuiCol_Header));
  const bool clicked = ImGui::Selectable(id, selected, 0, size);
  if (selected) ImGui::PopStyleColor();
  // A clipped item skips only the drawing; the click result still comes from Selectable.
  if (!ImGui::IsItemVisible()) return clicked;  // scrolled out of view
  ImFont* font = font_at(font_size);
  const ImU32 col = colour ? colour->packed() : ImGui::GetColorU32(ImGuiCol_Text);
  // A wrap of 0 is the draw list's "no wrapping"; the font's own size is passed so text drawn at
  // another size is not rescaled.
  ImGui::GetWindowDrawList()->AddText(font, font->FontSize, at, col, text.data(), text.data() + text.size(), wrap);
  return clicked;
}

Row::Row(float h) : origin(ImGui::GetCursorScreenPos()), height(h) {
  left = origin.x;
  // The right edge is fixed once at construction from the space left in the content region.
  right = origin.x + ImGui::GetContentRegionAvail().x;
}

void Row::next(ImVec2 size) {
  if (any_left) left += ImGui::GetStyle().ItemSpacing.x;
  // Centring example: in a 24 px row a 16 px item is placed 4 px down; an item taller than the row
  // gets 0 and sticks out below.
  ImGui::SetCursorScreenPos(ImVec2(left, origin.y + std::max(0.0f, (height - size.y) / 2.0f)));
  left += size.x;
  any_left = true;
}

void Row::next_right(ImVec2 size) {
  // Spacing and width are subtracted before placing, so the cursor lands on the item's left edge:
  // with right at 500 and two 40 px items with 8 px spacing, they start at 460 and 412.
  if (any_right) right -= ImGui::GetStyle().ItemSpacing.x;
  right -= size.x;
  ImGui::SetCursorScreenPos(ImVec2(right, origin.y + std::max(0.0f, (height - size.y) / 2.0f)));
  any_right = true;
}

void Row::space(float width) {
  if (any_left) left += ImGui::GetStyle().ItemSpacing.x;
  left += width;
  any_left = false;  // the item after the space follows it directly
}

void Row::end() {
  ImGui::SetCursorScreenPos(origin);
  // Only the left items count towards the recorded width; right items never widen what the layout
  // sees, and a row with no left items records zero width.
  ImGui::Dummy(ImVec2(std::max(left - origin.x, 0.0f), height));
}

}  // namespace gui
