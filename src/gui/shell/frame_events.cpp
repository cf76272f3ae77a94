// Where one frame's events end.
#include "gui/shell/frame_events.hpp"

namespace gui::shell {

namespace {

// A button press or release, or a key pressed while Ctrl is held, ends the frame.
bool ends_frame(const SDL_Event& e) {
  if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) return true;
  return e.type == SDL_KEYDOWN && (e.key.keysym.mod & KMOD_CTRL) != 0;
}

// Key releases are not counted, so a release before a click does not push the click into the next
// frame.
bool is_keyboard(const SDL_Event& e) {
  return e.type == SDL_KEYDOWN || e.type == SDL_TEXTINPUT || e.type == SDL_TEXTEDITING;
}

}  // namespace

bool gather_frame(FrameEvents& events, const NextEvent& next, const TakeEvent& take) {
  // A held-over event makes up a frame on its own; `next` is not read at all.
  if (events.held) {
    const SDL_Event held = *events.held;
    events.held.reset();
    take(held);
    return true;
  }
  bool taken = false;
  bool keyboard = false;
  SDL_Event event;
  while (next(event)) {
    // Kept for the next frame so the widgets read the earlier keys before the focus change or
    // command happens.
    if (ends_frame(event) && keyboard) {
      events.held = event;
      return true;
    }
    take(event);
    taken = true;
    if (ends_frame(event)) return true;
    keyboard = keyboard || is_keyboard(event);
  }
  // False only when no event was waiting.
  return taken;
}

}  // namespace gui::shell
