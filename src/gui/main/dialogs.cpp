// The two unsaved-changes dialogs: closing a modified tab ("Fechar aba") and quitting while tabs
// are modified ("Sair"). Both are centred, fixed floating windows that disable nothing else; the
// clicks of a frame are acted on after the dialog has been laid out.
#include <imgui.h>

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "gui/main/pravell_app.hpp"
#include "text/file_io.hpp"

namespace gui {

namespace {

constexpr ImGuiWindowFlags DIALOG_FLAGS = ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize |
                                          ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                                          ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse;
constexpr float GAP_BELOW_MESSAGE = 6.0f;

float button_width(const char* text) { return ImGui::CalcTextSize(text).x + 2 * ImGui::GetStyle().FramePadding.x; }

// The window size that fits the message and the button row exactly. Given up front rather than
// fitted by the toolkit, which would keep a new window hidden for its first frame.
ImVec2 dialog_size(const std::string& message, std::span<const char* const> buttons) {
  const ImGuiStyle& style = ImGui::GetStyle();
  float row = 0.0f;
  for (const char* b : buttons) row += button_width(b);
  row += style.ItemSpacing.x * static_cast<float>(buttons.size() - 1);
  const ImVec2 text = ImGui::CalcTextSize(message.c_str());
  const float title = ImGui::GetFontSize() + 2 * style.FramePadding.y;
  const float content = text.y + style.ItemSpacing.y + GAP_BELOW_MESSAGE + style.ItemSpacing.y + ImGui::GetFrameHeight();
  return ImVec2(std::max(text.x, row) + 2 * style.WindowPadding.x, title + content + 2 * style.WindowPadding.y);
}

// Shows one dialog; the result holds one flag per button, set when it was clicked in this frame.
std::vector<bool> dialog(const char* title, const std::string& message, std::span<const char* const> buttons) {
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  ImGui::SetNextWindowPos(ImVec2(display.x / 2.0f, display.y / 2.0f), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
  ImGui::SetNextWindowSize(dialog_size(message, buttons), ImGuiCond_Always);
  std::vector<bool> clicked(buttons.size(), false);
  if (ImGui::Begin(title, nullptr, DIALOG_FLAGS)) {
    ImGui::TextUnformatted(message.c_str());
    ImGui::Dummy(ImVec2(0.0f, GAP_BELOW_MESSAGE));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      if (i > 0) ImGui::SameLine();
      clicked[i] = ImGui::Button(buttons[i]);
    }
  }
  ImGui::End();
  return clicked;
}

enum CloseButton { SAVE_AND_CLOSE, DISCARD, CANCEL_CLOSE };
constexpr std::array<const char*, 3> CLOSE_BUTTONS = {"Salvar e fechar", "Descartar", "Cancelar"};
enum QuitButton { QUIT_WITHOUT_SAVING, CANCEL_QUIT };
constexpr std::array<const char*, 2> QUIT_BUTTONS = {"Sair sem salvar", "Cancelar"};

}  // namespace

void PravellApp::close_dialogs(shell::Context& ctx) {
  if (pending_close) {
    // Only the index is kept: the dialog speaks of whatever tab holds it now, or of none.
    const std::size_t i = *pending_close;
    const std::string name = i < tabs.size() ? tabs[i].name() : std::string();
    const std::vector<bool> clicked = dialog("Fechar aba", "“" + name + "” tem alterações não salvas.", CLOSE_BUTTONS);
    if (clicked[SAVE_AND_CLOSE]) {
      const std::size_t n = tabs.size();
      // A failed write is not reported: the tab stays modified, so closing it asks again.
      if (i < n && text::write_file(tabs[i].path, tabs[i].text)) tabs[i].saved_text = tabs[i].text;
      pending_close.reset();
      close_tab(n == 0 ? 0 : std::min(i, n - 1));
      return;  // the quit dialog waits for the next frame
    }
    if (clicked[DISCARD]) {
      pending_close.reset();
      if (i < tabs.size()) tabs[i].saved_text = tabs[i].text;
      close_tab(i);
    }
    if (clicked[CANCEL_CLOSE]) pending_close.reset();
  }
  if (confirm_quit) {
    const std::vector<bool> clicked = dialog("Sair", "Há arquivos com alterações não salvas.", QUIT_BUTTONS);
    if (clicked[QUIT_WITHOUT_SAVING]) {
      confirm_quit = false;
      allow_close = true;
      ctx.close();
    }
    if (clicked[CANCEL_QUIT]) confirm_quit = false;
  }
}

}  // namespace gui
