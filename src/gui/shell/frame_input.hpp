// The input of one frame as the window shell collected it: key presses by logical key, the text
// typed (raw UTF-8) and whether the window was asked to close. The program's own steps take key
// presses out of it before any widget is laid out; what they take no later reader sees.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace gui::shell {

struct KeyPress {
  SDL_Keycode key = SDLK_UNKNOWN;  // the logical key: what the layout makes of the physical key
  SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN;
  std::uint16_t mods = KMOD_NONE;
  bool repeat = false;  // auto-repeat; counts like a new press
  std::size_t text_before = 0;  // bytes of the frame's `text` typed before this press
};

// A key to take: Ctrl must be held exactly when `ctrl` is set; Shift and Alt never matter.
struct KeyChord {
  SDL_Keycode key = SDLK_UNKNOWN;
  bool ctrl = false;
};

struct FrameInput {
  std::vector<KeyPress> presses;  // in arrival order, repeats included
  std::string text;               // SDL_TEXTINPUT bytes of the frame, as typed
  bool close_requested = false;   // window close button, SDL_QUIT, or the program's own close
  std::vector<int> taken;         // toolkit key indices of presses taken this frame

  // Removes every press matching one of the chords; the result tells, per chord, whether at least
  // one was removed. Several presses of one chord count once.
  std::vector<bool> take(std::span<const KeyChord> chords);
};

bool matches(const KeyPress& press, const KeyChord& chord);

// The index of a key in the toolkit's key-state array, chosen by logical key so that the toolkit's
// own shortcuts follow the layout: keycodes below 256 as they are, other keys after them by their
// scancode; -1 for a key with no slot.
int key_index(SDL_Keycode key, SDL_Scancode scancode);

inline constexpr int KEY_SLOTS = 512;

}  // namespace gui::shell
