// Before the window: whether the X11 client libraries must be probed, the probe (of those and of
// SDL, which the window needs on every back-end), and the message naming the packages to install
// when one is missing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gui {

// Set to "wayland" to skip the probe; "x11" forces it.
inline constexpr const char* BACKEND_VARIABLE = "PRAVELL_BACKEND";

struct ClientLibrary {
  const char* file;     // as passed to the dynamic loader
  const char* package;  // the Debian/Ubuntu package that provides it
};

inline constexpr ClientLibrary X11_LIBRARIES[] = {
    {"libX11.so.6", "libx11-6"},
    {"libxkbcommon.so.0", "libxkbcommon0"},
    {"libxkbcommon-x11.so.0", "libxkbcommon-x11-0"},
    {"libXcursor.so.1", "libxcursor1"},
};

inline constexpr ClientLibrary SDL_CLIENT_LIBRARY = {"libSDL2-2.0.so.0", "libsdl2-2.0-0"};

// The raw bytes of an environment variable, or none when it is not set.
using Environment = std::function<std::optional<std::string>(const char* name)>;
Environment process_environment();

// Reads the selection variable, then WAYLAND_DISPLAY, then DISPLAY.
bool should_probe_x11(const Environment& env);

// The dynamic loader as the probe uses it: open by file name with lazy binding (null on failure)
// and close again.
struct LibraryLoader {
  std::function<void*(const char* file)> open;
  std::function<void(void* handle)> close;
};
LibraryLoader system_loader();

// The packages of the libraries that do not open, in table order; every row is probed.
std::vector<std::string> missing_x11_libs(const LibraryLoader& loader);
std::vector<std::string> missing_x11_libs();
// The packages missing for the window: those of the X11 table when `x11` is set, else (or when
// none of those is missing) SDL's.
std::vector<std::string> missing_window_libs(bool x11, const LibraryLoader& loader);

// The 11-line message for the missing packages; with SDL among them the other distributions'
// lines name their SDL package too.
std::string missing_libs_message(const std::vector<std::string>& packages);

}  // namespace gui
