// The back-end decision and the X11 library probe.
#include "gui/main/preflight.hpp"

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>

#include "text/utf8.hpp"

namespace gui {

Environment process_environment() {
  // The lookup reads the environment anew at each call and copies the value, so later changes are
  // seen and no pointer into the environment is kept.
  return [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
  };
}

bool should_probe_x11(const Environment& env) {
  std::optional<std::string> selection = env(BACKEND_VARIABLE);
  const bool wayland = env("WAYLAND_DISPLAY").has_value();
  const bool x11 = env("DISPLAY").has_value();
  // A value that is not valid UTF-8 is dropped before the comparison below.
  if (selection && !text::is_valid(*selection)) selection.reset();  // counts as unset
  // A selection decides alone: only "x11" probes, and any other value skips the probe even when
  // only DISPLAY is set.
  if (selection) return *selection == "x11";
  // Without a selection, the probe runs only when DISPLAY is set and WAYLAND_DISPLAY is not.
  return x11 && !wayland;
}

LibraryLoader system_loader() {
  // RTLD_LAZY defers symbol lookup, so opening tests whether the file and its dependencies can be
  // loaded; RTLD_LOCAL keeps its symbols out of the global namespace.
  return LibraryLoader{
      [](const char* file) { return ::dlopen(file, RTLD_LAZY | RTLD_LOCAL); },
      [](void* handle) { ::dlclose(handle); },
  };
}

namespace {

void probe(const ClientLibrary& lib, const LibraryLoader& loader, std::vector<std::string>& missing) {
  // The handle only proves the library loads; it is closed at once, and a failure records the
  // package name rather than the file.
  void* handle = loader.open(lib.file);
  if (handle == nullptr) {
    missing.emplace_back(lib.package);
  } else {
    loader.close(handle);
  }
}

}  // namespace

std::vector<std::string> missing_x11_libs(const LibraryLoader& loader) {
  std::vector<std::string> missing;
  for (const ClientLibrary& lib : X11_LIBRARIES) probe(lib, loader, missing);
  return missing;
}

std::vector<std::string> missing_window_libs(bool x11, const LibraryLoader& loader) {
  // Without X11 only SDL is probed.
  std::vector<std::string> missing = x11 ? missing_x11_libs(loader) : std::vector<std::string>();
  // SDL needs the X11 libraries itself, so without them it would only fail for their sake.
  if (missing.empty()) probe(SDL_CLIENT_LIBRARY, loader, missing);
  return missing;
}

// The same probe with the real dynamic loader.
std::vector<std::string> missing_x11_libs() { return missing_x11_libs(system_loader()); }

std::string missing_libs_message(const std::vector<std::string>& packages) {
  std::string joined;
  for (const std::string& p : packages) {
    // Names are joined by single spaces so the list can go straight into the apt command.
    if (!joined.empty()) joined += ' ';
    joined += p;
  }
  // When SDL is among the missing, the other distributions' commands also name their SDL package;
  // their X11 package lists stay the same whichever of them are missing.
  const bool sdl = std::find(packages.begin(), packages.end(), SDL_CLIENT_LIBRARY.package) != packages.end();
  const auto also = [sdl](const char* name) { return sdl ? std::string(" ") + name : std::string(); };
  return "pravell-gui: não consigo abrir a janela: falta(m) biblioteca(s) do sistema.\n"
         "\n"
         "Faltando: " + joined + "\n"
         "\n"
         "Instale o pacote correspondente e tente de novo:\n"
         "  Debian/Ubuntu:  sudo apt install " + joined + "\n"
         "  Fedora:         sudo dnf install libxkbcommon-x11 libX11 libXcursor" + also("SDL2") + "\n"
         "  Arch:           sudo pacman -S libxkbcommon libx11 libxcursor" + also("sdl2") + "\n"
         "  openSUSE:       sudo zypper install libxkbcommon-x11 libX11 libXcursor1" + also("libSDL2-2_0-0") + "\n"
         "\n"
         "Se você usa Wayland, tente: " + std::string(BACKEND_VARIABLE) + "=wayland pravell-gui\n";
}

}  // namespace gui
