// Taking keys out of both our input and the toolkit's key state.
#include "gui/shell/context.hpp"

#include <imgui.h>

namespace gui::shell {

std::vector<bool> Context::take_keys(std::span<const KeyChord> chords) {
  const std::size_t before = input.taken.size();
  std::vector<bool> found = input.take(chords);
  if (ImGui::GetCurrentContext() != nullptr) {
    ImGuiIO& io = ImGui::GetIO();
    for (std::size_t i = before; i < input.taken.size(); ++i) {
      const int index = input.taken[i];
      io.KeysDown[index] = false;
      io.KeysDownDuration[index] = -1.0f;
    }
  }
  return found;
}

}  // namespace gui::shell
