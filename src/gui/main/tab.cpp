// A tab's name.
#include "gui/main/pravell_app.hpp"

#include "text/utf8.hpp"

namespace gui {

std::string Tab::name() const {
  const auto last = text::file_name(path);
  if (!last) return "Sem título";
  return text::to_display(*last);
}

}  // namespace gui
