// Splitting the window's events into frames so that each takes effect in the order it happened.
// A mouse button moves the keyboard focus, which the widgets see only in the frame after it, and
// a Ctrl chord may be a command that the program takes at the start of a frame, before any widget
// has read the keys typed ahead of it. So such an event ends the frame it arrives in, and when keys
// or text came before it in that frame it is held over to start the next one:
//   event                                this frame     then
//   key, text, motion, wheel, window     taken          go on collecting
//   (a released key counts as no key)
//   button or Ctrl chord, no key before  taken          the rest waits for the next frame
//   button or Ctrl chord after a key     held over      starts the next frame, alone
#pragma once

#include <SDL.h>

#include <functional>
#include <optional>

namespace gui::shell {

struct FrameEvents {
  std::optional<SDL_Event> held;  // the event that starts the next frame
};

// Gives the next pending event; false when there is none.
using NextEvent = std::function<bool(SDL_Event& event)>;
using TakeEvent = std::function<void(const SDL_Event& event)>;

// Hands `take` the events of one frame, in order, reading `next` no further than the frame ends.
// True when at least one event was taken.
bool gather_frame(FrameEvents& events, const NextEvent& next, const TakeEvent& take);

}  // namespace gui::shell
