// What the shell hands the application for one frame: the frame's input and the two window
// commands (close and cancel-close). The toolkit's own state is ImGui's current context.
#pragma once

#include <span>
#include <vector>

#include "gui/shell/frame_input.hpp"

namespace gui::shell {

struct Context {
  FrameInput input;
  bool close_command = false;  // reaches the next frame as a close request
  bool cancel_close = false;   // keeps the window open although this frame reports a close request
  bool wants_frame = false;    // work is left for another frame, even without new events

  // Takes the chords out of the input in one access and hides the taken keys from the toolkit's
  // widgets for the rest of the frame.
  std::vector<bool> take_keys(std::span<const KeyChord> chords);

  void close() { close_command = true; }
  void cancel_close_request() { cancel_close = true; }
};

}  // namespace gui::shell
