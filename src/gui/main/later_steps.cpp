// The contents of the panels and the floating windows: each is an empty step of the frame until
// its own file replaces it here.
#include "gui/main/pravell_app.hpp"

namespace gui {

void PravellApp::editor(shell::Context&) {}

}  // namespace gui
