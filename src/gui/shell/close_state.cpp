// Close requests between frames.
#include "gui/shell/close_state.hpp"

namespace gui::shell {

Context CloseState::begin_frame() {
  Context ctx;
  ctx.input.close_requested = carried;
  // Cleared once read, so a close command becomes a request in exactly one frame.
  carried = false;
  return ctx;
}

bool CloseState::window_closes(const Context& ctx) {
  if (ctx.input.close_requested && !ctx.cancel_close) return true;
  // Reached only when the window stays open: this frame's close command becomes the next frame's
  // request.
  carried = ctx.close_command;
  return false;
}

}  // namespace gui::shell
