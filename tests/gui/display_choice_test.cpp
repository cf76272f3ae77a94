// Which display back-ends SDL is told to try, and the displays named when none can be opened.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "gui/shell/display_choice.hpp"

namespace {

using Vars = std::map<std::string, std::string>;

// The map is copied into the lambda, so the c_str pointers it returns stay valid while the lookup
// lives; an unset name gives nullptr, as getenv does.
gui::shell::Getenv env_of(const Vars& vars) {
  return [vars](const char* name) -> const char* {
    const auto it = vars.find(name);
    return it == vars.end() ? nullptr : it->second.c_str();
  };
}

TEST(DisplayChoice, WaylandFirstWhenADisplayOrSocketIsNamed) {
  const struct {
    Vars vars;
    // nullopt means no driver list is given, and the choice already in SDL_VIDEODRIVER decides.
    std::optional<std::string> drivers;
  } cases[] = {
      {{}, "x11"},
      {{{"DISPLAY", ":0"}}, "x11"},
      {{{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}}, "wayland,x11"},
      {{{"WAYLAND_SOCKET", "5"}}, "wayland,x11"},
      {{{"SDL_VIDEODRIVER", "kmsdrm"}, {"WAYLAND_DISPLAY", "w"}}, std::nullopt},  // the user's choice
  };
  // The map size is streamed only to tell failing cases apart.
  for (const auto& c : cases) EXPECT_EQ(gui::shell::video_drivers(env_of(c.vars)), c.drivers) << c.vars.size();
}

TEST(DisplayChoice, AFailedStartNamesTheDisplays) {
  const struct {
    Vars vars;
    std::string message;
  } cases[] = {
      {{{"DISPLAY", ":99"}}, "x11 not available (DISPLAY=:99)"},
      {{{"WAYLAND_DISPLAY", "wayland-1"}, {"DISPLAY", ":0"}}, "x11 not available (WAYLAND_DISPLAY=wayland-1, DISPLAY=:0)"},
      {{}, "x11 not available (no display: neither DISPLAY nor WAYLAND_DISPLAY is set)"},
  };
  // WAYLAND_DISPLAY is named before DISPLAY when both are set, and the message says so outright
  // when neither is.
  for (const auto& c : cases) EXPECT_EQ(gui::shell::naming_displays("x11 not available", env_of(c.vars)), c.message);
}

}  // namespace
