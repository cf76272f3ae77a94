// The text-editing widget: focus and selection by mouse, editing by keys and typed text in the
// order they arrived, undo and redo, the clipboard, and drawing the selection, text and caret.
#include "gui/widgets/text_edit.hpp"

#include <algorithm>

#include "gui/widgets/text_nav.hpp"
#include "text/utf8.hpp"

namespace gui::widgets {

namespace {

constexpr float CARET_WIDTH = 2.0f;
// Room kept beside the caret when the view follows it sideways, so that going back to the start
// of a line also brings back what lies left of the text.
constexpr float FOLLOW_MARGIN_X = 80.0f;

// Typed text without control characters (the shell may pass some for special keys).
std::string printable(std::string_view typed) {
  std::string out;
  for (std::size_t pos = 0; pos < typed.size();) {
    const char32_t c = text::next_char(typed, pos);
    if (c >= 0x20 && c != 0x7F) text::append_utf8(out, c);
  }
  return out;
}

// One frame's editing of the text.
struct Editor {
  std::string& text;
  TextEditState& state;
  const ImFont* font;
  float font_size;
  long page_rows;
  bool changed = false;
  bool moved = false;

  std::size_t cursor() const { return state.selection.cursor; }
  std::size_t lo() const { return std::min(state.selection.cursor, state.selection.anchor); }
  std::size_t hi() const { return std::max(state.selection.cursor, state.selection.anchor); }
  bool has_selection() const { return state.selection.cursor != state.selection.anchor; }

  void replace(std::size_t begin, std::size_t end, std::string_view with, EditKind kind) {
    if (begin == end && with.empty()) return;
    Edit edit{begin, text.substr(begin, end - begin), std::string(with), state.selection, {}, kind};
    text.replace(begin, end - begin, with);
    state.selection = Selection{begin + with.size(), begin + with.size()};
    edit.after = state.selection;
    state.history.record(std::move(edit));
    changed = moved = true;
  }

  void insert(std::string_view with, EditKind kind) { replace(lo(), hi(), with, has_selection() ? EditKind::other : kind); }

  // Deletes the selection, or else from the cursor to `target`.
  void erase_towards(std::size_t target, EditKind kind) {
    if (has_selection()) {
      replace(lo(), hi(), "", EditKind::other);
    } else {
      replace(std::min(cursor(), target), std::max(cursor(), target), "", kind);
    }
  }

  void move_to(std::size_t pos, bool extend) {
    state.selection.cursor = pos;
    if (!extend) state.selection.anchor = pos;
    state.history.seal();
    moved = true;
  }

  // Up or down by whole lines, keeping the x position the vertical movement started from; beyond
  // the first or last line the cursor goes to the start or end of the text.
  void vertical(long lines, bool extend) {
    const std::size_t at = cursor();
    std::size_t start = line_start(text, at);
    const float x = state.wanted_x ? *state.wanted_x : measure(font, font_size, text, start, at);
    std::size_t pos = 0;
    if (lines < 0) {
      if (start == 0) {
        pos = 0;
      } else {
        for (long k = 0; k < -lines && start > 0; ++k) start = line_start(text, start - 1);
        pos = boundary_at_x(font, font_size, text, start, line_end(text, start), x);
      }
    } else {
      std::size_t end = line_end(text, at);
      if (end == text.size()) {
        pos = text.size();
      } else {
        for (long k = 0; k < lines && end < text.size(); ++k) {
          start = end + 1;
          end = line_end(text, start);
        }
        pos = boundary_at_x(font, font_size, text, start, end, x);
      }
    }
    move_to(pos, extend);
    state.wanted_x = x;
  }

  void step_history(bool forwards) {
    std::vector<Edit>& from = forwards ? state.history.redo : state.history.undo;
    std::vector<Edit>& to = forwards ? state.history.undo : state.history.redo;
    if (from.empty()) return;
    Edit edit = std::move(from.back());
    from.pop_back();
    const std::optional<Selection> after = apply(text, edit, forwards);
    if (!after) {
      state.history.clear();
      return;
    }
    state.selection = *after;
    to.push_back(std::move(edit));
    state.history.seal();
    changed = moved = true;
  }

  void copy() const {
    if (has_selection()) ImGui::SetClipboardText(text.substr(lo(), hi() - lo()).c_str());
  }

  void paste() {
    const char* clip = ImGui::GetClipboardText();
    if (clip == nullptr || *clip == '\0') return;
    replace(lo(), hi(), text::to_display(clip), EditKind::other);
  }

  void shortcut(SDL_Keycode key, bool shift) {
    switch (key) {
      case SDLK_a:
        move_to(text.size(), false);
        state.selection.anchor = 0;
        break;
      case SDLK_c: copy(); break;
      case SDLK_x:
        copy();
        if (has_selection()) replace(lo(), hi(), "", EditKind::other);
        break;
      case SDLK_v: paste(); break;
      case SDLK_z: step_history(shift); break;
      case SDLK_y: step_history(true); break;
      default: break;
    }
  }

  void key(const shell::KeyPress& press) {
    const bool ctrl = (press.mods & KMOD_CTRL) != 0;
    const bool shift = (press.mods & KMOD_SHIFT) != 0;
    bool keeps_x = false;  // moving up or down keeps the x it started from
    switch (press.key) {
      case SDLK_LEFT:
        if (has_selection() && !shift) move_to(lo(), false);
        else move_to(ctrl ? prev_word(text, cursor()) : prev_char(text, cursor()), shift);
        break;
      case SDLK_RIGHT:
        if (has_selection() && !shift) move_to(hi(), false);
        else move_to(ctrl ? next_word(text, cursor()) : next_char(text, cursor()), shift);
        break;
      case SDLK_UP:
      case SDLK_DOWN:
      case SDLK_PAGEUP:
      case SDLK_PAGEDOWN: {
        const long rows = press.key == SDLK_UP || press.key == SDLK_DOWN ? 1 : page_rows;
        vertical(press.key == SDLK_UP || press.key == SDLK_PAGEUP ? -rows : rows, shift);
        keeps_x = true;
        break;
      }
      case SDLK_HOME: move_to(ctrl ? 0 : line_start(text, cursor()), shift); break;
      case SDLK_END: move_to(ctrl ? text.size() : line_end(text, cursor()), shift); break;
      case SDLK_BACKSPACE:
        erase_towards(ctrl ? prev_word(text, cursor()) : prev_char(text, cursor()), EditKind::deleting_back);
        break;
      case SDLK_DELETE:
        erase_towards(ctrl ? next_word(text, cursor()) : next_char(text, cursor()), EditKind::deleting_forward);
        break;
      case SDLK_RETURN:
      case SDLK_KP_ENTER: insert("\n", EditKind::typing); break;
      case SDLK_ESCAPE: state.focused = false; break;
      default:
        // AltGr may arrive as Ctrl+Alt; what it types comes as text.
        if (ctrl && (press.mods & KMOD_RALT) == 0) shortcut(press.key, shift);
        else keeps_x = true;  // a key that types text or does nothing
        break;
    }
    if (!keeps_x) state.wanted_x.reset();
  }

  void type(std::string_view typed) {
    const std::string clean = printable(typed);
    if (clean.empty()) return;
    insert(clean, EditKind::typing);
    state.wanted_x.reset();
  }
};

// Any other text than the one the widget left: keep the cursor where it can stay, forget the rest.
void restart(TextEditState& state, const std::string& text) {
  state.history.clear();
  state.wanted_x.reset();
  state.dragging = false;
  state.selection.cursor = floor_boundary(text, state.selection.cursor);
  state.selection.anchor = floor_boundary(text, state.selection.anchor);
  state.seen_at = &text;
  state.seen = text;
}

// Press, drag and double-click inside; a click anywhere else takes the keyboard away.
void mouse(Editor& ed, const TextLayout& layout, ImVec2 origin, bool pressed, bool hovered, bool held) {
  const ImGuiIO& io = ImGui::GetIO();
  TextEditState& state = ed.state;
  const ImVec2 at(io.MousePos.x - origin.x, io.MousePos.y - origin.y);
  if (pressed) {
    state.focused = true;
    state.dragging = true;
    state.wanted_x.reset();
    const std::size_t byte = layout.byte_at(ed.text, at);
    if (io.MouseDoubleClicked[0]) {
      const Span word = word_at(ed.text, byte);
      ed.move_to(word.begin, false);
      ed.move_to(word.end, true);
      state.dragging = false;
    } else {
      ed.move_to(byte, io.KeyShift);
    }
  } else if (held && state.dragging) {
    const std::size_t byte = layout.byte_at(ed.text, at);
    if (byte != state.selection.cursor) ed.move_to(byte, true);
  }
  if (!io.MouseDown[0]) state.dragging = false;

  ImGuiWindow* window = ImGui::GetCurrentWindow();
  const bool on_scrollbar = ImGui::IsWindowHovered() && !window->InnerClipRect.Contains(io.MousePos);
  if (io.MouseClicked[0] && !pressed && !hovered && !on_scrollbar) state.focused = false;
}

void keyboard(Editor& ed, const shell::FrameInput& input) {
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
    const float x1 = line == last ? layout.x_of(text, line, hi) : layout.lines[line].width + newline;
    draw->AddRectFilled(ImVec2(origin.x + x0, top), ImVec2(origin.x + x1, top + layout.row_height), colour);
  }
}

}  // namespace

TextEditResult text_edit(const char* id_text, std::string& text, TextEditState& state, const shell::FrameInput& input,
                         const LayoutFn& layout_fn, const TextEditOptions& options) {
  ImGuiWindow* window = ImGui::GetCurrentWindow();
  const ImGuiID id = window->GetID(id_text);
  if (state.seen_at != &text || state.seen != text) restart(state, text);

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
  Editor ed{text, state, out.layout->font, out.layout->font_size, std::max(1L, static_cast<long>(rows) - 1)};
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
