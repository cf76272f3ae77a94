// Reading back what the last headless frame drew, and clicking on it. Texts are found by their glyph
// quads in the draw lists (each glyph's texture corner tells its font and character), so a test can
// ask which texts were shown, in which colour and size, where and in what order, and then click at
// such a place over two frames (press, then release) as a real mouse would.
#pragma once

#include <imgui.h>
#include <imgui_internal.h>

#include <cfloat>
#include <optional>
#include <string_view>
#include <vector>

#include "gui/shell/run.hpp"
#include "tests/gui/harness.hpp"

namespace test_gui {

struct DrawnText {
  ImVec2 min;  // top left of the first glyph
  ImVec2 max;  // bottom right of the last glyph
  ImU32 colour = 0;
  float size = 0.0f;  // the font size it was drawn at
  const ImDrawList* list = nullptr;

  ImVec2 centre() const { return ImVec2((min.x + max.x) / 2.0f, (min.y + max.y) / 2.0f); }
};

namespace detail {

// The visible glyphs of `text` in `font`; spaces draw nothing and are left out.
inline std::vector<const ImFontGlyph*> glyphs_of(ImFont* font, std::string_view text) {
  std::vector<const ImFontGlyph*> out;
  const char* p = text.data();
  const char* end = text.data() + text.size();
  while (p < end) {
    unsigned int c = 0;
    p += ImTextCharFromUtf8(&c, p, end);
    if (c == 0) break;
    const ImFontGlyph* g = font->FindGlyph(static_cast<ImWchar>(c));
    if (g != nullptr && g->Visible) out.push_back(g);
  }
  return out;
}

inline bool quad_is(const ImDrawVert* v, const ImFontGlyph* g) {
  return v[0].uv.x == g->U0 && v[0].uv.y == g->V0 && v[2].uv.x == g->U1 && v[2].uv.y == g->V1 &&
         v[1].pos.y == v[0].pos.y;
}

}  // namespace detail

// Every place where the last rendered frame drew `text` (its glyphs in a row, in one colour), in
// drawing order.
inline std::vector<DrawnText> find_texts(std::string_view text) {
  std::vector<DrawnText> found;
  ImDrawData* data = ImGui::GetDrawData();
  if (data == nullptr) return found;
  ImFontAtlas* atlas = ImGui::GetIO().Fonts;
  for (int l = 0; l < data->CmdListsCount; ++l) {
    const ImDrawList* list = data->CmdLists[l];
    const ImDrawVert* vtx = list->VtxBuffer.Data;
    const int count = list->VtxBuffer.Size;
    for (ImFont* font : atlas->Fonts) {
      const auto glyphs = detail::glyphs_of(font, text);
      if (glyphs.empty()) continue;
      const int need = static_cast<int>(glyphs.size()) * 4;
      for (int i = 0; i + need <= count; ++i) {
        bool match = true;
        for (std::size_t g = 0; g < glyphs.size() && match; ++g) {
          const ImDrawVert* v = vtx + i + static_cast<int>(g) * 4;
          match = detail::quad_is(v, glyphs[g]) && v[0].col == vtx[i].col;
        }
        if (!match) continue;
        const ImDrawVert* last = vtx + i + need - 4;
        found.push_back(DrawnText{vtx[i].pos, last[2].pos, vtx[i].col, font->FontSize, list});
        i += need - 1;
      }
    }
  }
  return found;
}

inline std::optional<DrawnText> find_text(std::string_view text) {
  auto all = find_texts(text);
  if (all.empty()) return std::nullopt;
  return all.front();
}

inline bool shown(std::string_view text) { return !find_texts(text).empty(); }

// The draw list a window draws into, or null when it does not exist this frame.
inline const ImDrawList* list_of(const char* window_name) {
  ImGuiWindow* w = ImGui::FindWindowByName(window_name);
  return w != nullptr && w->Active ? w->DrawList : nullptr;
}

// Whether the last frame filled a rectangle of `colour` that covers `at` (a selected label's
// highlight, a panel's fill).
inline bool filled_at(ImVec2 at, ImU32 colour) {
  ImDrawData* data = ImGui::GetDrawData();
  if (data == nullptr) return false;
  for (int l = 0; l < data->CmdListsCount; ++l) {
    const ImVector<ImDrawVert>& vtx = data->CmdLists[l]->VtxBuffer;
    for (int i = 0; i + 4 <= vtx.Size; ++i) {
      const ImDrawVert* v = vtx.Data + i;
      if (v[0].col != colour || v[2].col != colour) continue;
      if (v[0].pos.x <= at.x && at.x <= v[2].pos.x && v[0].pos.y <= at.y && at.y <= v[2].pos.y) return true;
    }
  }
  return false;
}

namespace detail {

inline bool inside(const ImGuiWindow* w, const ImDrawList* list) {
  if (w->DrawList == list) return true;
  for (const ImGuiWindow* child : w->DC.ChildWindows) {
    if (inside(child, list)) return true;
  }
  return false;
}

}  // namespace detail

// The places where `text` was drawn by the named window or by the scroll areas inside it.
inline std::vector<DrawnText> find_texts_in(const char* window_name, std::string_view text) {
  std::vector<DrawnText> found;
  const ImGuiWindow* w = ImGui::FindWindowByName(window_name);
  if (w == nullptr || !w->Active) return found;
  for (const DrawnText& t : find_texts(text)) {
    if (detail::inside(w, t.list)) found.push_back(t);
  }
  return found;
}

inline std::optional<DrawnText> find_text_in(const char* window_name, std::string_view text) {
  auto all = find_texts_in(window_name, text);
  if (all.empty()) return std::nullopt;
  return all.front();
}

inline void move_mouse_away() { ImGui::GetIO().MousePos = ImVec2(-FLT_MAX, -FLT_MAX); }

// A primary click at `at`: the button goes down in one frame and up in the next, which is when the
// toolkit reports the click. The pointer leaves afterwards.
inline void click(Headless& headless, gui::shell::Application& app, ImVec2 at) {
  ImGuiIO& io = ImGui::GetIO();
  io.MousePos = at;
  io.MouseDown[0] = true;
  headless.frame(app);
  io.MouseDown[0] = false;
  headless.frame(app);
  move_mouse_away();
}

// Clicks the first place where `text` was drawn in the last frame; false when it was not drawn.
inline bool click_text(Headless& headless, gui::shell::Application& app, std::string_view text) {
  const auto t = find_text(text);
  if (!t) return false;
  click(headless, app, t->centre());
  return true;
}

}  // namespace test_gui
