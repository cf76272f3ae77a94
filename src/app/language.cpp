// The language name shown in the status line.
#include "app/app.hpp"

namespace app {

std::string App::language() const {
  if (active_buffer() == nullptr) return "Texto sem formatação";
  return "Plain Text";
}

}  // namespace app
