// The back-end decision and the probe of the client libraries, through an injected environment
// and loader.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "gui/main/preflight.hpp"

namespace {

using Vars = std::map<std::string, std::string>;

// The lookup records each name asked into `asked` when given. An absent name gives nullopt, so
// "unset" and "set but empty" stay distinct.
gui::Environment env_of(const Vars& vars, std::vector<std::string>* asked = nullptr) {
  return [vars, asked](const char* name) -> std::optional<std::string> {
    if (asked) asked->push_back(name);
    auto it = vars.find(name);
    if (it == vars.end()) return std::nullopt;
    return it->second;
  };
}

// DISPLAY set, even to an empty value, means probe. WAYLAND_DISPLAY set, even empty, outweighs it.
// PRAVELL_BACKEND exactly "x11" forces a probe. Any other value, including "X11", " x11" or "",
// forbids one. A value that is not valid UTF-8 counts as unset.
TEST(BackEndDecision, Table) {
  const struct {
    Vars vars;
    bool probe;
  } cases[] = {
      {{}, false},
      {{{"DISPLAY", ":0"}}, true},
      {{{"DISPLAY", ""}}, true},
      {{{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}}, false},
      {{{"WAYLAND_DISPLAY", ""}}, false},
      {{{"PRAVELL_BACKEND", "x11"}}, true},
      {{{"PRAVELL_BACKEND", "x11"}, {"WAYLAND_DISPLAY", "w"}}, true},
      {{{"PRAVELL_BACKEND", "X11"}, {"DISPLAY", ":0"}}, false},
      {{{"PRAVELL_BACKEND", " x11"}, {"DISPLAY", ":0"}}, false},
      {{{"PRAVELL_BACKEND", ""}, {"DISPLAY", ":0"}}, false},
      {{{"PRAVELL_BACKEND", "wayland"}, {"DISPLAY", ":0"}}, false},
      {{{"PRAVELL_BACKEND", "\xff"}, {"DISPLAY", ":0"}}, true},  // not UTF-8: as if unset
      {{{"PRAVELL_BACKEND", "\xff"}}, false},
  };
  for (const auto& c : cases) {
    std::string shown;
    // Builds a "NAME=value " listing of the case, printed when it fails.
    for (const auto& [k, v] : c.vars) shown += k + "=" + v + " ";
    EXPECT_EQ(gui::should_probe_x11(env_of(c.vars)), c.probe) << shown;
  }
}

TEST(BackEndDecision, ReadsAllThreeInOrder) {
  std::vector<std::string> asked;
  gui::should_probe_x11(env_of({{"PRAVELL_BACKEND", "x11"}}, &asked));
  // All three variables are read, in this order, even when PRAVELL_BACKEND alone already decides.
  EXPECT_EQ(asked, (std::vector<std::string>{"PRAVELL_BACKEND", "WAYLAND_DISPLAY", "DISPLAY"}));
}

// A loader that opens every library but the missing ones and records every call.
struct FakeLoader {
  // Files whose open returns null.
  std::set<std::string> missing;
  // Every file asked for, including the missing ones, in call order.
  std::vector<std::string> opened;
  // Successful opens minus closes. Zero after a probe means each opened handle was closed.
  int open_handles = 0;
  // Its address is the non-null handle returned for every successful open.
  char token = 0;

  // Both callbacks capture `this`, so the FakeLoader must outlive the loader it returns. Close
  // ignores the handle it receives.
  gui::LibraryLoader loader() {
    return gui::LibraryLoader{
        [this](const char* file) -> void* {
          opened.push_back(file);
          if (missing.count(file)) return nullptr;
          ++open_handles;
          return &token;
        },
        [this](void*) { --open_handles; },
    };
  }
};

TEST(MissingX11Libs, ProbesEveryRowAndClosesWhatOpened) {
  const struct {
    std::set<std::string> missing;
    std::vector<std::string> packages;
  } cases[] = {
      {{}, {}},
      {{"libXcursor.so.1"}, {"libxcursor1"}},
      {{"libXcursor.so.1", "libX11.so.6"}, {"libx11-6", "libxcursor1"}},
      {{"libX11.so.6", "libxkbcommon.so.0", "libxkbcommon-x11.so.0", "libXcursor.so.1"},
       {"libx11-6", "libxkbcommon0", "libxkbcommon-x11-0", "libxcursor1"}},
  };
  for (const auto& c : cases) {
    FakeLoader fake;
    fake.missing = c.missing;
    // Packages come out in probe order, not in the order of the missing set. For example, missing
    // {libXcursor, libX11} gives libx11-6 before libxcursor1.
    EXPECT_EQ(gui::missing_x11_libs(fake.loader()), c.packages);
    // All four libraries are opened once each, in a fixed order, even when earlier ones are
    // missing.
    EXPECT_EQ(fake.opened, (std::vector<std::string>{"libX11.so.6", "libxkbcommon.so.0", "libxkbcommon-x11.so.0",
                                                     "libXcursor.so.1"}));
    EXPECT_EQ(fake.open_handles, 0);
  }
}

// SDL is probed on every back-end, after the X11 libraries when those are, and only when none of
// them is missing (SDL would fail for their sake).
TEST(MissingWindowLibs, SdlAfterTheX11Rows) {
  const struct {
    bool x11;
    std::set<std::string> missing;
    std::vector<std::string> packages;
    // Counts of open calls: 1 is SDL alone, 5 is the four X11 libraries then SDL, and 4 means SDL
    // was skipped because an X11 library was missing.
    std::size_t probed;
  } cases[] = {
      {false, {}, {}, 1},
      {false, {"libSDL2-2.0.so.0"}, {"libsdl2-2.0-0"}, 1},
      {false, {"libXcursor.so.1"}, {}, 1},
      {true, {"libSDL2-2.0.so.0"}, {"libsdl2-2.0-0"}, 5},
      {true, {"libSDL2-2.0.so.0", "libX11.so.6"}, {"libx11-6"}, 4},
  };
  for (const auto& c : cases) {
    FakeLoader fake;
    fake.missing = c.missing;
    EXPECT_EQ(gui::missing_window_libs(c.x11, fake.loader()), c.packages);
    EXPECT_EQ(fake.opened.size(), c.probed);
    EXPECT_EQ(fake.open_handles, 0);
  }
}

TEST(MissingX11Libs, SystemLoaderOnThisMachine) {
  // This machine has the X11 client libraries (the Xvfb run needs them).
  EXPECT_EQ(gui::missing_x11_libs(), std::vector<std::string>{});
  EXPECT_EQ(gui::missing_window_libs(true, gui::system_loader()), std::vector<std::string>{});
  const gui::LibraryLoader sys = gui::system_loader();
  // A file that does not exist gives a null handle from the system loader.
  EXPECT_EQ(sys.open("libpravell-does-not-exist.so.9"), nullptr);
}

TEST(MissingLibsMessage, ElevenLines) {
  const std::string expected =
      "pravell-gui: não consigo abrir a janela: falta(m) biblioteca(s) do sistema.\n"
      "\n"
      "Faltando: libx11-6 libxcursor1\n"
      "\n"
      "Instale o pacote correspondente e tente de novo:\n"
      "  Debian/Ubuntu:  sudo apt install libx11-6 libxcursor1\n"
      "  Fedora:         sudo dnf install libxkbcommon-x11 libX11 libXcursor\n"
      "  Arch:           sudo pacman -S libxkbcommon libx11 libxcursor\n"
      "  openSUSE:       sudo zypper install libxkbcommon-x11 libX11 libXcursor1\n"
      "\n"
      "Se você usa Wayland, tente: PRAVELL_BACKEND=wayland pravell-gui\n";
  // The missing packages appear space-separated on the Faltando line and the apt line. The other
  // distributions' lines name a fixed X11 set.
  EXPECT_EQ(gui::missing_libs_message({"libx11-6", "libxcursor1"}), expected);
}

TEST(MissingLibsMessage, SdlNamedForEveryDistribution) {
  const std::string expected =
      "pravell-gui: não consigo abrir a janela: falta(m) biblioteca(s) do sistema.\n"
      "\n"
      "Faltando: libsdl2-2.0-0\n"
      "\n"
      "Instale o pacote correspondente e tente de novo:\n"
      "  Debian/Ubuntu:  sudo apt install libsdl2-2.0-0\n"
      "  Fedora:         sudo dnf install libxkbcommon-x11 libX11 libXcursor SDL2\n"
      "  Arch:           sudo pacman -S libxkbcommon libx11 libxcursor sdl2\n"
      "  openSUSE:       sudo zypper install libxkbcommon-x11 libX11 libXcursor1 libSDL2-2_0-0\n"
      "\n"
      "Se você usa Wayland, tente: PRAVELL_BACKEND=wayland pravell-gui\n";
  // With SDL missing, each of the other distributions' lines appends its own SDL package name to
  // the fixed set.
  EXPECT_EQ(gui::missing_libs_message({"libsdl2-2.0-0"}), expected);
}

}  // namespace
