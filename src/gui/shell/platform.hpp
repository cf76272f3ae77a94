// Our ImGui platform glue over the SDL table: events into the toolkit's input and into the frame's
// own input, display size, delta time, mouse buttons, modifiers, clipboard and cursors.
#pragma once

#include <SDL.h>
#include <imgui.h>

#include <bitset>
#include <cstdint>

#include "gui/shell/frame_input.hpp"
#include "gui/shell/sdl_api.hpp"

namespace gui::shell {

class Platform {
 public:
  Platform(const SdlApi& sdl, SDL_Window* window);
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  // One event: a close request, a key press, typed text or a pointer change.
  void process(const SDL_Event& event, FrameInput& input);
  // Before the toolkit's new frame.
  void new_frame();
  // After the frame: keys taken by the program stay hidden from the toolkit until released.
  void end_frame(const FrameInput& input);

 private:
  static const char* get_clipboard(void* user);
  static void set_clipboard(void* user, const char* text);
  void update_cursor();

  const SdlApi& sdl_;
  SDL_Window* window_;
  std::uint64_t last_counter_ = 0;
  bool held_[3] = {};     // mouse buttons down now
  bool latched_[3] = {};  // pressed since the last frame: a press and release within one frame still clicks
  std::bitset<KEY_SLOTS> down_;    // keys held now
  std::bitset<KEY_SLOTS> masked_;  // held keys the program took: the toolkit sees them up
  char* clipboard_ = nullptr;
  SDL_Cursor* cursors_[ImGuiMouseCursor_COUNT] = {};
  ImGuiMouseCursor last_cursor_ = ImGuiMouseCursor_COUNT;
};

}  // namespace gui::shell
