// Which display back-ends SDL tries, from the environment, and the display named when none opens.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace gui::shell {

// An environment variable's value, or null when it is not set.
using Getenv = std::function<const char*(const char* name)>;

// The value for SDL's video-driver hint: Wayland first when a Wayland display is named (by
// WAYLAND_DISPLAY or a socket handed over in WAYLAND_SOCKET), else X11; none when the user chose
// with SDL_VIDEODRIVER. Without the hint SDL would fall back to its offscreen driver when no
// display can be reached and run without a window.
std::optional<std::string> video_drivers(const Getenv& env);

// SDL's message for a failed start, with the displays that were to be opened.
std::string naming_displays(const std::string& message, const Getenv& env);

}  // namespace gui::shell
