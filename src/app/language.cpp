// The language name shown in the status line.
#include "app/app.hpp"
#include "highlight/highlighter.hpp"

namespace app {

std::string App::language() const {
  const buffer::Buffer* b = active_buffer();
  if (b == nullptr) return "Texto sem formatação";
  return highlight::highlighter().syntax_name(b->extension());
}

}  // namespace app
