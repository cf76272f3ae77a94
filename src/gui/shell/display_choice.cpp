// The back-end choice and the display named in a failed start.
#include "gui/shell/display_choice.hpp"

namespace gui::shell {

std::optional<std::string> video_drivers(const Getenv& env) {
  // A driver the user named wins: no hint is returned, so SDL's own choice stands.
  if (env("SDL_VIDEODRIVER") != nullptr) return std::nullopt;
  const bool wayland = env("WAYLAND_DISPLAY") != nullptr || env("WAYLAND_SOCKET") != nullptr;
  // Wayland is tried first with X11 kept as a fallback; without a Wayland display only X11 is
  // offered.
  return wayland ? "wayland,x11" : "x11";
}

std::string naming_displays(const std::string& message, const Getenv& env) {
  std::string named;
  for (const char* name : {"WAYLAND_DISPLAY", "WAYLAND_SOCKET", "DISPLAY"}) {
    const char* value = env(name);
    if (value == nullptr) continue;
    if (!named.empty()) named += ", ";
    // Each set variable appears as name=value, comma-separated, e.g. "(WAYLAND_DISPLAY=wayland-0,
    // DISPLAY=:0)".
    named += std::string(name) + "=" + value;
  }
  if (named.empty()) return message + " (no display: neither DISPLAY nor WAYLAND_DISPLAY is set)";
  return message + " (" + named + ")";
}

}  // namespace gui::shell
