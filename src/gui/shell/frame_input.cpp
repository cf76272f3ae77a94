// Taking key presses out of one frame's input.
#include "gui/shell/frame_input.hpp"

#include <algorithm>

namespace gui::shell {

// Ctrl must match exactly and other modifiers are ignored: Shift+Up matches {SDLK_UP, false},
// Ctrl+Up does not.
bool matches(const KeyPress& press, const KeyChord& chord) {
  const bool ctrl = (press.mods & KMOD_CTRL) != 0;
  return press.key == chord.key && ctrl == chord.ctrl;
}

std::vector<bool> FrameInput::take(std::span<const KeyChord> chords) {
  std::vector<bool> found(chords.size(), false);
  std::erase_if(presses, [&](const KeyPress& press) {
    for (std::size_t i = 0; i < chords.size(); ++i) {
      if (matches(press, chords[i])) {
        found[i] = true;
        const int index = key_index(press.key, press.scancode);
        // Each slot is recorded once even when several presses or repeats are removed; a press
        // with no slot is removed but not recorded.
        if (index >= 0 && std::find(taken.begin(), taken.end(), index) == taken.end()) taken.push_back(index);
        return true;
      }
    }
    return false;
  });
  return found;
}

int key_index(SDL_Keycode key, SDL_Scancode scancode) {
  if (key > 0 && key < 256) return static_cast<int>(key);
  const int code = static_cast<int>(scancode);
  // Example: Up's keycode is above 255, so it lands at 256 plus its scancode; only scancodes 1 to
  // 255 fit in 512 slots.
  if (code > 0 && code < KEY_SLOTS - 256) return 256 + code;
  return -1;
}

}  // namespace gui::shell
