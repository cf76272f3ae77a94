// The text-editing widget: identity and area, focus and selection by mouse, the keys and typed
// text handed to the editing in the order they arrived, and drawing the selection, text and caret.
#include "gui/widgets/text_edit.hpp"

#include <algorithm>

#include "gui/widgets/text_editing.hpp"
#include "gui/widgets/text_nav.hpp"

namespace gui::widgets {

namespace {

constexpr float CARET_WIDTH = 2.0f;
// Room kept beside the caret when the view follows it sideways, so that going back to the start
// of a line also brings back what lies left of the text.
constexpr float FOLLOW_MARGIN_X = 80.0f;

// A text other than the one the widget left: keep the cursor where it can stay, forget the rest.
void restart(TextEditState& state, const std::string& text) {
  state.history.clear();
  state.wanted_x.reset();
  state.dragging = false;
  state.selection.cursor = floor_boundary(text, state.selection.cursor);
  state.selection.anchor = floor_boundary(text, state.selection.anchor);
  state.seen = text;
}

// Press, drag and double-click inside; a click anywhere else takes the keyboard away.
void mouse(TextEditing& ed, const TextLayout& layout, ImVec2 origin, bool pressed, bool hovered, bool held) {
  const ImGuiIO& io = ImGui::GetIO();
  TextEditState& state = ed.state;
  const ImVec2 at(io.MousePos.x - origin.x, io.MousePos.y - origin.y);
  if (pressed) {
    state.focused = true;
    state.dragging = true;
    state.wanted_x.reset();
    const std::size_t byte = floor_boundary(ed.text, layout.byte_at(ed.text, at));
    if (io.MouseDoubleClicked[0]) {
      const Span word = word_at(ed.text, byte);
      ed.move_to(word.begin, false);
      ed.move_to(word.end, true);
      state.dragging = false;
    } else {
      ed.move_to(byte, io.KeyShift);
    }
  } else if (held && state.dragging) {
    const std::size_t byte = floor_boundary(ed.text, layout.byte_at(ed.text, at));
    if (byte != state.selection.cursor) ed.move_to(byte, true);
  }
  if (!io.MouseDown[0]) state.dragging = false;

  ImGuiWindow* window = ImGui::GetCurrentWindow();
  const bool on_scrollbar = ImGui::IsWindowHovered() && !window->InnerClipRect.Contains(io.MousePos);
  if (io.MouseClicked[0] && !pressed && !hovered && !on_scrollbar) state.focused = false;
}

void keyboard(TextEditing& ed, const shell::FrameInput& input) {
  std::size_t typed = 0;
  for (const shell::KeyPress& press : input.presses) {
    if (!ed.state.focused) return;
    const std::size_t upto = std::min(press.text_before, input.text.size());
    if (upto > typed) {
      ed.type(std::string_view(input.text).substr(typed, upto - typed));
      typed = upto;
    }
    ed.key(press);
  }
  if (ed.state.focused && typed < input.text.size()) ed.type(std::string_view(input.text).substr(typed));
}

// Another widget took the keyboard (the widget's own scroll bars aside).
bool keyboard_taken(ImGuiID id, ImGuiWindow* window) {
  const ImGuiID active = GImGui->ActiveId;
  return active != 0 && active != id && active != ImGui::GetWindowScrollbarID(window, ImGuiAxis_X) &&
         active != ImGui::GetWindowScrollbarID(window, ImGuiAxis_Y);
}

void draw_selection(ImDrawList* draw, const TextLayout& layout, std::string_view text, Selection selection,
                    ImVec2 origin, const ImRect& clip) {
  const std::size_t lo = std::min(selection.cursor, selection.anchor);
  const std::size_t hi = std::max(selection.cursor, selection.anchor);
  if (lo == hi) return;
  const std::size_t first = layout.line_of_byte(lo);
  const std::size_t last = layout.line_of_byte(hi);
  const float newline = char_advance(layout.font, layout.font_size, ' ');  // a selected line end shows
  const ImU32 colour = ImGui::GetColorU32(ImGuiCol_TextSelectedBg);
  for (std::size_t line = first; line <= last; ++line) {
    const float top = origin.y + static_cast<float>(line) * layout.row_height;
    if (top + layout.row_height < clip.Min.y) continue;
    if (top > clip.Max.y) break;
    const float x0 = line == first ? layout.x_of(text, line, lo) : 0.0f;
    const float x1 = line == last ? layout.x_of(text, line, hi) : layout.line_width(line) + newline;
    draw->AddRectFilled(ImVec2(origin.x + x0, top), ImVec2(origin.x + x1, top + layout.row_height), colour);
  }
}

}  // namespace

TextEditResult text_edit(const char* id_text, std::string& text, TextEditState& state, const shell::FrameInput& input,
                         const LayoutFn& layout_fn, const TextEditOptions& options) {
  ImGuiWindow* window = ImGui::GetCurrentWindow();
  const ImGuiID id = window->GetID(id_text);
  if (state.seen != text) restart(state, text);

  TextEditResult out;
  out.layout = layout_fn(text);
  const ImVec2 margin = ImGui::GetStyle().FramePadding;
  const ImVec2 avail = ImGui::GetContentRegionAvail();
  const ImVec2 text_size = out.layout->size();
  const ImVec2 size(std::max(avail.x, text_size.x + 2.0f * margin.x + CARET_WIDTH),
                    std::max(options.rows * out.layout->row_height, text_size.y) + 2.0f * margin.y);
  const ImVec2 pos = window->DC.CursorPos;
  out.rect = ImRect(pos, ImVec2(pos.x + size.x, pos.y + size.y));
  out.text_origin = ImVec2(pos.x + margin.x, pos.y + margin.y);
  ImGui::ItemSize(size);
  ImGui::ItemAdd(out.rect, id);

  bool hovered = false, held = false;
  const bool pressed = ImGui::ButtonBehavior(out.rect, id, &hovered, &held, ImGuiButtonFlags_PressedOnClick);
  if (hovered || held) ImGui::SetMouseCursor(ImGuiMouseCursor_TextInput);

  const float rows = window->InnerRect.GetHeight() / out.layout->row_height;
  TextEditing ed{text, state, out.layout->font, out.layout->font_size, std::max(1L, static_cast<long>(rows) - 1)};
  mouse(ed, *out.layout, out.text_origin, pressed, hovered, held);
  if (keyboard_taken(id, window)) state.focused = false;
  // A modal window over the widget holds the keys back without taking the focus away.
  if (state.focused && ImGui::GetTopMostPopupModal() == nullptr) keyboard(ed, input);

  if (ed.changed) {
    out.layout = layout_fn(text);
    state.seen = text;
    out.changed = true;
  }
  const TextLayout& layout = *out.layout;
  ImDrawList* draw = window->DrawList;
  const ImRect clip = window->ClipRect;
  if (state.focused) draw_selection(draw, layout, text, state.selection, out.text_origin, clip);
  layout.paint(draw, text, out.text_origin, clip);
  if (state.focused) {
    const ImRect caret = layout.cursor_rect_at_byte(text, state.selection.cursor);
    const ImVec2 top(out.text_origin.x + caret.Min.x, out.text_origin.y + caret.Min.y);
    const ImVec2 bottom(top.x + CARET_WIDTH, out.text_origin.y + caret.Max.y);
    draw->AddRectFilled(top, bottom, ImGui::GetColorU32(ImGuiCol_Text));
    if (ed.moved) {
      const ImRect follow(ImVec2(top.x - FOLLOW_MARGIN_X, top.y), ImVec2(bottom.x + FOLLOW_MARGIN_X, bottom.y));
      ImGui::ScrollToRect(window, follow,
                          ImGuiScrollFlags_KeepVisibleEdgeX | ImGuiScrollFlags_KeepVisibleEdgeY |
                              ImGuiScrollFlags_NoScrollParent);
    }
    out.cursor = state.selection;
  }
  return out;
}

}  // namespace gui::widgets
