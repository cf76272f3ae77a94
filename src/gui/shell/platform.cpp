// SDL events and state into ImGui's (old-style) input model.
#include "gui/shell/platform.hpp"

#include <cfloat>

namespace gui::shell {

namespace {

// The slot of a key that has no character: its keycode is its scancode with SDL's mask bit.
int slot_of(SDL_Keycode key) {
  // Must land on the same slots key_index gives in process(), or KeyMap and KeysDown would
  // disagree.
  if (key > 0 && key < 256) return key_index(key, SDL_SCANCODE_UNKNOWN);
  return key_index(key, static_cast<SDL_Scancode>(key & ~SDLK_SCANCODE_MASK));
}

void map_keys(ImGuiIO& io) {
  // ImGui finds its navigation and editing keys through KeyMap; the letters are keycodes below
  // 256, so the layout decides which physical key is Ctrl+C.
  const struct {
    ImGuiKey imgui;
    SDL_Keycode sdl;
  } keys[] = {
      {ImGuiKey_Tab, SDLK_TAB},         {ImGuiKey_LeftArrow, SDLK_LEFT}, {ImGuiKey_RightArrow, SDLK_RIGHT},
      {ImGuiKey_UpArrow, SDLK_UP},      {ImGuiKey_DownArrow, SDLK_DOWN}, {ImGuiKey_PageUp, SDLK_PAGEUP},
      {ImGuiKey_PageDown, SDLK_PAGEDOWN}, {ImGuiKey_Home, SDLK_HOME},     {ImGuiKey_End, SDLK_END},
      {ImGuiKey_Insert, SDLK_INSERT},   {ImGuiKey_Delete, SDLK_DELETE},  {ImGuiKey_Backspace, SDLK_BACKSPACE},
      {ImGuiKey_Space, SDLK_SPACE},     {ImGuiKey_Enter, SDLK_RETURN},   {ImGuiKey_Escape, SDLK_ESCAPE},
      {ImGuiKey_KeyPadEnter, SDLK_KP_ENTER}, {ImGuiKey_A, SDLK_a},      {ImGuiKey_C, SDLK_c},
      {ImGuiKey_V, SDLK_v},             {ImGuiKey_X, SDLK_x},            {ImGuiKey_Y, SDLK_y},
      {ImGuiKey_Z, SDLK_z},
  };
  for (const auto& k : keys) io.KeyMap[k.imgui] = slot_of(k.sdl);
}

// ImGui's mouse slots 0, 1, 2 are left, right, middle; any other button is ignored.
int button_slot(std::uint8_t button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

}  // namespace

Platform::Platform(const SdlApi& sdl, SDL_Window* window) : sdl_(sdl), window_(window) {
  ImGuiIO& io = ImGui::GetIO();
  io.BackendPlatformName = "pravell_sdl";
  io.BackendFlags |= ImGuiBackendFlags_HasMouseCursors;
  // The clipboard callbacks reach this object through this pointer, so the Platform must stay at
  // this address while ImGui may call them.
  io.ClipboardUserData = this;
  io.GetClipboardTextFn = &Platform::get_clipboard;
  io.SetClipboardTextFn = &Platform::set_clipboard;
  map_keys(io);

  // In ImGuiMouseCursor order from Arrow to NotAllowed, so entry i serves ImGui cursor i.
  const SDL_SystemCursor system[ImGuiMouseCursor_COUNT] = {
      SDL_SYSTEM_CURSOR_ARROW,    SDL_SYSTEM_CURSOR_IBEAM,    SDL_SYSTEM_CURSOR_SIZEALL,
      SDL_SYSTEM_CURSOR_SIZENS,   SDL_SYSTEM_CURSOR_SIZEWE,   SDL_SYSTEM_CURSOR_SIZENESW,
      SDL_SYSTEM_CURSOR_SIZENWSE, SDL_SYSTEM_CURSOR_HAND,     SDL_SYSTEM_CURSOR_NO,
  };
  // A cursor SDL cannot create stays null; update_cursor then uses the arrow.
  for (int i = 0; i < ImGuiMouseCursor_COUNT; ++i) cursors_[i] = sdl_.SDL_CreateSystemCursor(system[i]);
  // Started here so the first frame's DeltaTime measures the time since construction.
  last_counter_ = sdl_.SDL_GetPerformanceCounter();
  // SDL sends SDL_TEXTINPUT events only while text input is on.
  sdl_.SDL_StartTextInput();
}

Platform::~Platform() {
  for (SDL_Cursor* cursor : cursors_) {
    if (cursor != nullptr) sdl_.SDL_FreeCursor(cursor);
  }
  // The last clipboard text was allocated by SDL and is freed with SDL_free.
  if (clipboard_ != nullptr) sdl_.SDL_free(clipboard_);
  ImGuiIO& io = ImGui::GetIO();
  io.ClipboardUserData = nullptr;
  io.BackendPlatformName = nullptr;
}

const char* Platform::get_clipboard(void* user) {
  auto* self = static_cast<Platform*>(user);
  // The previous text is freed only on the next call, so the pointer ImGui got last time stays
  // valid until then.
  if (self->clipboard_ != nullptr) self->sdl_.SDL_free(self->clipboard_);
  self->clipboard_ = self->sdl_.SDL_GetClipboardText();
  return self->clipboard_;
}

void Platform::set_clipboard(void* user, const char* text) {
  static_cast<Platform*>(user)->sdl_.SDL_SetClipboardText(text);
}

void Platform::process(const SDL_Event& event, FrameInput& input) {
  ImGuiIO& io = ImGui::GetIO();
  switch (event.type) {
    case SDL_QUIT:  // SDL's translation of SIGINT and SIGTERM: a close request like any other
      input.close_requested = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) input.close_requested = true;
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) io.AddFocusEvent(true);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) io.AddFocusEvent(false);
      // Moving the pointer to -FLT_MAX tells ImGui the mouse is gone, so nothing stays hovered
      // after it leaves the window.
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
      break;
    case SDL_MOUSEMOTION:
      io.MousePos = ImVec2(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      break;
    case SDL_MOUSEWHEEL:
      // Accumulated, so several wheel events in one frame all count.
      io.MouseWheelH += event.wheel.preciseX;
      io.MouseWheel += event.wheel.preciseY;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int slot = button_slot(event.button.button);
      if (slot < 0) break;
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      // held_ follows the button; latched_ keeps a press until new_frame, so a press and release
      // within one frame still shows ImGui a click.
      held_[slot] = down;
      if (down) latched_[slot] = true;
      // A button event also places the pointer, in case no motion event came before it.
      io.MousePos = ImVec2(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      break;
    }
    case SDL_TEXTINPUT:
      input.text += event.text.text;
      io.AddInputCharactersUTF8(event.text.text);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const int slot = key_index(event.key.keysym.sym, event.key.keysym.scancode);
      if (event.type == SDL_KEYDOWN) {
        // Every press is recorded, even one without a slot, with the text length so far so a taker
        // knows where it fell among the typed text.
        input.presses.push_back(KeyPress{event.key.keysym.sym, event.key.keysym.scancode, event.key.keysym.mod,
                                         event.key.repeat != 0, input.text.size()});
        if (slot < 0) break;
        down_[static_cast<std::size_t>(slot)] = true;
        // A key taken in an earlier frame and still held stays hidden from ImGui, so its repeats
        // do not reach the widgets.
        if (!masked_[static_cast<std::size_t>(slot)]) io.KeysDown[slot] = true;
      } else if (slot >= 0) {
        down_[static_cast<std::size_t>(slot)] = false;
        // Releasing lifts the mask, so the next press of this key reaches ImGui again.
        masked_[static_cast<std::size_t>(slot)] = false;
        io.KeysDown[slot] = false;
      }
      break;
    }
    default:
      break;
  }
}

void Platform::new_frame() {
  ImGuiIO& io = ImGui::GetIO();
  int w = 0, h = 0, dw = 0, dh = 0;
  sdl_.SDL_GetWindowSize(window_, &w, &h);
  if ((sdl_.SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0) w = h = 0;
  sdl_.SDL_GL_GetDrawableSize(window_, &dw, &dh);
  io.DisplaySize = ImVec2(static_cast<float>(w), static_cast<float>(h));
  // Skipped at zero size to avoid dividing by zero, keeping the last scale; e.g. an 800x600 window
  // with a 1600x1200 drawable gives scale 2.
  if (w > 0 && h > 0) {
    io.DisplayFramebufferScale = ImVec2(static_cast<float>(dw) / static_cast<float>(w),
                                        static_cast<float>(dh) / static_cast<float>(h));
  }

  const std::uint64_t now = sdl_.SDL_GetPerformanceCounter();
  const double dt = static_cast<double>(now - last_counter_) / static_cast<double>(sdl_.SDL_GetPerformanceFrequency());
  // Two frames on the same counter tick give zero; ImGui needs a positive DeltaTime, so 1/60 s is
  // used.
  io.DeltaTime = dt > 0.0 ? static_cast<float>(dt) : 1.0f / 60.0f;
  last_counter_ = now;

  bool any_held = false;
  for (int i = 0; i < 3; ++i) {
    // A button pressed and released in the last frame reads as down for exactly this frame, then
    // the latch clears.
    io.MouseDown[i] = held_[i] || latched_[i];
    latched_[i] = false;
    any_held = any_held || held_[i];
  }
  // Dragging the explorer's edge past the window keeps reporting the pointer.
  sdl_.SDL_CaptureMouse(any_held ? SDL_TRUE : SDL_FALSE);

  // Modifiers are read from SDL's current state at frame start, not from the frame's events.
  const SDL_Keymod mods = sdl_.SDL_GetModState();
  io.KeyCtrl = (mods & KMOD_CTRL) != 0;
  io.KeyShift = (mods & KMOD_SHIFT) != 0;
  io.KeyAlt = (mods & KMOD_ALT) != 0;
  io.KeySuper = (mods & KMOD_GUI) != 0;

  update_cursor();
}

void Platform::update_cursor() {
  ImGuiIO& io = ImGui::GetIO();
  const ImGuiMouseCursor cursor = ImGui::GetMouseCursor();
  // last_cursor_ set to COUNT, a value no cursor has, forces the next visible cursor to be set and
  // shown again.
  if (io.MouseDrawCursor || cursor == ImGuiMouseCursor_None) {
    sdl_.SDL_ShowCursor(SDL_FALSE);
    last_cursor_ = ImGuiMouseCursor_COUNT;
    return;
  }
  // The system cursor is changed only when ImGui's choice changes.
  if (cursor != last_cursor_) {
    SDL_Cursor* c = cursors_[cursor] != nullptr ? cursors_[cursor] : cursors_[ImGuiMouseCursor_Arrow];
    if (c != nullptr) sdl_.SDL_SetCursor(c);
    sdl_.SDL_ShowCursor(SDL_TRUE);
    last_cursor_ = cursor;
  }
}

void Platform::end_frame(const FrameInput& input) {
  // A key already released within the frame is not masked: its next press is a new one.
  for (int slot : input.taken) {
    // Example: Escape taken and still held is masked, so its repeats in later frames stay out of
    // io.KeysDown until it is released.
    if (down_[static_cast<std::size_t>(slot)]) masked_[static_cast<std::size_t>(slot)] = true;
  }
}

}  // namespace gui::shell
