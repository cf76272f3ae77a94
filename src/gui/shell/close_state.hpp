// How close requests travel between frames: the program's own close command reaches the next
// frame as a close request, and the window closes after a frame that reports one unless that
// frame issued cancel-close.
#pragma once

#include "gui/shell/context.hpp"

namespace gui::shell {

struct CloseState {
  bool carried = false;  // the previous frame issued the close command

  // A fresh context for the next frame, with the carried close request in its input.
  Context begin_frame();
  // After the frame: whether the window closes now.
  bool window_closes(const Context& ctx);
};

}  // namespace gui::shell
