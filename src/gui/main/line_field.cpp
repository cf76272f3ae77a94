// The one-line field: behaviour first (focus, keys, typed text), then the drawing.
#include "gui/main/line_field.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "gui/widgets/text_nav.hpp"
#include "text/utf8.hpp"

namespace gui {

namespace {

using widgets::next_char;
using widgets::prev_char;

// What may be inserted: valid UTF-8 without line breaks or other control characters.
std::string insertable(std::string_view typed) {
  std::string out;
  const std::string valid = text::to_display(typed);
  std::size_t pos = 0;
  while (pos < valid.size()) {
    const std::size_t start = pos;
    const char32_t c = text::next_char(valid, pos);
    if (c < 0x20 || c == 0x7F) continue;
    out.append(valid, start, pos - start);
  }
  return out;
}

float width_of(std::string_view s) {
  return ImGui::CalcTextSize(s.data(), s.data() + s.size()).x;
}

// The caret offset nearest to `x` pixels from the text's start.
std::size_t offset_at(std::string_view s, float x) {
  std::size_t pos = 0;
  while (pos < s.size()) {
    const std::size_t next = next_char(s, pos);
    const float left = width_of(s.substr(0, pos));
    const float right = width_of(s.substr(0, next));
    if (x < (left + right) / 2.0f) return pos;
    pos = next;
  }
  return s.size();
}

// Applies the frame's editing keys and typed text; returns whether the text changed.
bool edit(shell::Context& ctx, std::string& text, std::size_t& caret) {
  bool changed = false;
  const std::string typed = insertable(ctx.input.text);
  ctx.input.text.clear();  // the focused field takes the frame's typed text
  if (!typed.empty()) {
    text.insert(caret, typed);
    caret += typed.size();
    changed = true;
  }
  for (const shell::KeyPress& p : ctx.input.presses) {
    const bool ctrl = (p.mods & KMOD_CTRL) != 0;
    switch (p.key) {
      case SDLK_BACKSPACE:
        if (caret > 0) {
          const std::size_t from = prev_char(text, caret);
          text.erase(from, caret - from);
          caret = from;
          changed = true;
        }
        break;
      case SDLK_DELETE:
        if (caret < text.size()) {
          text.erase(caret, next_char(text, caret) - caret);
          changed = true;
        }
        break;
      case SDLK_LEFT: caret = prev_char(text, caret); break;
      case SDLK_RIGHT: caret = next_char(text, caret); break;
      case SDLK_HOME: caret = 0; break;
      case SDLK_END: caret = text.size(); break;
      case SDLK_v:
        if (ctrl) {
          const char* clip = ImGui::GetClipboardText();
          std::string_view line = clip != nullptr ? std::string_view(clip) : std::string_view();
          line = line.substr(0, line.find_first_of("\r\n"));
          const std::string pasted = insertable(line);
          text.insert(caret, pasted);
          caret += pasted.size();
          changed = changed || !pasted.empty();
        }
        break;
      default: break;
    }
  }
  return changed;
}

// A caret kept from an earlier frame may no longer fit the text (the text was replaced).
std::size_t clamp_caret(std::string_view s, std::size_t caret) { return widgets::floor_boundary(s, caret); }

// The horizontal scroll that shows the caret and leaves no empty room after the text.
float keep_in_view(float scroll, float caret_x, float text_width, float inner_width) {
  if (caret_x - scroll > inner_width) scroll = caret_x - inner_width;
  if (caret_x < scroll) scroll = caret_x;
  if (text_width - scroll < inner_width) scroll = std::max(0.0f, text_width - inner_width);
  return scroll;
}

// The frame, the text (or the hint) scrolled by `scroll`, and the caret when the field is focused.
void draw(const ImRect& frame, std::string_view text, const char* hint, float scroll, std::optional<float> caret_x) {
  const ImGuiStyle& style = ImGui::GetStyle();
  ImGui::RenderFrame(frame.Min, frame.Max, ImGui::GetColorU32(ImGuiCol_FrameBg), true, style.FrameRounding);
  ImDrawList* list = ImGui::GetWindowDrawList();
  const ImVec2 start(frame.Min.x + style.FramePadding.x, frame.Min.y + style.FramePadding.y);
  const ImVec2 at(start.x - scroll, start.y);
  list->PushClipRect(frame.Min, frame.Max, true);
  if (text.empty()) {
    list->AddText(start, ImGui::GetColorU32(ImGuiCol_TextDisabled), hint);
  } else {
    list->AddText(at, ImGui::GetColorU32(ImGuiCol_Text), text.data(), text.data() + text.size());
  }
  if (caret_x) {
    const float x = at.x + *caret_x;
    list->AddLine(ImVec2(x, at.y), ImVec2(x, at.y + ImGui::GetFontSize()), ImGui::GetColorU32(ImGuiCol_Text));
  }
  list->PopClipRect();
}

}  // namespace

bool line_field(shell::Context& ctx, const char* id_text, std::string& text, const char* hint, float width,
                bool focus) {
  ImGuiWindow* window = ImGui::GetCurrentWindow();
  const ImGuiStyle& style = ImGui::GetStyle();
  const ImGuiID id = window->GetID(id_text);
  ImGuiStorage& storage = window->StateStorage;
  const ImGuiID caret_key = id;
  const ImGuiID scroll_key = ImHashStr("scroll", 0, id);

  const ImVec2 pos = window->DC.CursorPos;
  const ImRect frame(pos, ImVec2(pos.x + std::max(width, 1.0f), pos.y + ImGui::GetFrameHeight()));
  ImGui::ItemSize(frame, style.FramePadding.y);
  if (!ImGui::ItemAdd(frame, id)) return false;

  ImGuiContext& g = *ImGui::GetCurrentContext();
  // Not the toolkit's item hover test: that ignores the pointer while another item is active, and
  // a click on the field must take the focus from any other widget at once.
  const bool hovered = g.HoveredWindow == window && ImGui::IsMouseHoveringRect(frame.Min, frame.Max);
  if (hovered) ImGui::SetMouseCursor(ImGuiMouseCursor_TextInput);
  std::size_t caret = clamp_caret(text, static_cast<std::size_t>(storage.GetInt(caret_key, 0)));
  float scroll = storage.GetFloat(scroll_key, 0.0f);
  const float text_x = frame.Min.x + style.FramePadding.x;

  const bool clicked = hovered && g.IO.MouseClicked[0];
  if (focus || clicked) {
    ImGui::SetActiveID(id, window);
    ImGui::SetFocusID(id, window);
    ImGui::FocusWindow(window);
    if (focus && !clicked) caret = text.size();
  }
  if (clicked) caret = offset_at(text, g.IO.MousePos.x - text_x + scroll);
  if (g.ActiveId == id && g.IO.MouseClicked[0] && !hovered) ImGui::ClearActiveID();

  const bool active = g.ActiveId == id;
  bool changed = false;
  if (active) {
    ImGui::KeepAliveID(id);
    // Holding the keyboard must not keep the pointer from other widgets, also from those laid out
    // before the field in the next frame, unless the button is down on the field itself.
    g.ActiveIdAllowOverlap = !g.IO.MouseDown[0];
    g.WantTextInputNextFrame = 1;
    changed = edit(ctx, text, caret);
  }

  const float caret_x = width_of(std::string_view(text).substr(0, caret));
  scroll = keep_in_view(scroll, caret_x, width_of(text), frame.GetWidth() - 2 * style.FramePadding.x);
  storage.SetInt(caret_key, static_cast<int>(caret));
  storage.SetFloat(scroll_key, scroll);
  draw(frame, text, hint, scroll, active ? std::optional<float>(caret_x) : std::nullopt);
  return changed;
}

}  // namespace gui
