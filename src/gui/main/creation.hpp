// The creation step: once the window exists, install the colour scheme and build the application
// from the path argument.
#pragma once

#include <imgui.h>

#include <memory>
#include <optional>
#include <string>

#include "gui/main/pravell_app.hpp"
#include "gui/main/theme.hpp"
#include "gui/shell/run.hpp"

namespace gui {

inline constexpr const char* APP_NAME = "pravell";
shell::WindowOptions window_options();

// Sets the colour scheme on the context's style.
void install_colour_scheme(ImGuiContext& context);

// The application for the path argument: a folder becomes the workspace, a file opens with its
// folder part as the workspace, anything else is reported; no path means the current directory.
std::unique_ptr<PravellApp> build_app(const std::optional<std::string>& path);

}  // namespace gui
