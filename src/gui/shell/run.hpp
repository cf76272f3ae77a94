// The native window: opens it with the given options, calls the creation step once, then runs the
// event loop and the application's per-frame update until the window closes.
#pragma once

#include <imgui.h>

#include <expected>
#include <functional>
#include <memory>
#include <string>

#include "gui/shell/context.hpp"
#include "gui/shell/shell_error.hpp"

namespace gui::shell {

struct WindowOptions {
  std::string title;
  int width = 0;
  int height = 0;
  int min_width = 0;
  int min_height = 0;
};

// What the shell runs: one update per frame.
struct Application {
  virtual ~Application() = default;
  virtual void update(Context& ctx) = 0;
};

// Gets the toolkit's context once the window exists (to set its style) and builds the application.
using CreationStep = std::function<std::unique_ptr<Application>(ImGuiContext&)>;

// Blocks until the window has closed. Fails when SDL cannot be loaded, no display can be opened,
// no OpenGL context can be made or the renderer cannot start.
std::expected<void, ShellError> run_native(const std::string& app_name, const WindowOptions& options,
                                           CreationStep create);

}  // namespace gui::shell
