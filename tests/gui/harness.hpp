// Drives the graphical program's frames without a window: an ImGui context with a display size and
// a built font atlas, no renderer; the frame's input is fed directly.
#pragma once

#include <imgui.h>

#include <initializer_list>

#include "gui/main/theme.hpp"
#include "gui/shell/context.hpp"
#include "gui/shell/fonts.hpp"
#include "gui/shell/run.hpp"

namespace test_gui {

struct Headless {
  ImGuiContext* context = nullptr;

  explicit Headless(ImVec2 size = ImVec2(1100.0f, 720.0f)) {
    context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = size;
    io.DeltaTime = 1.0f / 60.0f;
    gui::shell::install_fonts(*io.Fonts);
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(1));
    ImGui::GetStyle() = gui::colour_scheme(ImGui::GetStyle());
  }
  ~Headless() { ImGui::DestroyContext(context); }
  Headless(const Headless&) = delete;
  Headless& operator=(const Headless&) = delete;

  // One whole frame of the application with the given input.
  gui::shell::Context frame(gui::shell::Application& app, gui::shell::FrameInput input = {}) {
    gui::shell::Context ctx;
    ctx.input = std::move(input);
    ImGui::NewFrame();
    app.update(ctx);
    ImGui::Render();
    return ctx;
  }
};

// A key press as SDL reports it on a US layout.
inline gui::shell::KeyPress press(SDL_Keycode key, std::uint16_t mods = KMOD_LCTRL, bool repeat = false) {
  SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN;
  if (key >= SDLK_a && key <= SDLK_z) scancode = static_cast<SDL_Scancode>(SDL_SCANCODE_A + (key - SDLK_a));
  if ((key & SDLK_SCANCODE_MASK) != 0) scancode = static_cast<SDL_Scancode>(key & ~SDLK_SCANCODE_MASK);
  return gui::shell::KeyPress{key, scancode, mods, repeat};
}

inline gui::shell::FrameInput keys(std::initializer_list<gui::shell::KeyPress> presses) {
  gui::shell::FrameInput input;
  input.presses = presses;
  return input;
}

}  // namespace test_gui
