// The contents of the panels and the floating windows: each is an empty step of the frame until
// its own file replaces it here.
#include "gui/main/pravell_app.hpp"

namespace gui {

void PravellApp::tab_bar(shell::Context&) {}
void PravellApp::status_bar(shell::Context&) {}
void PravellApp::explorer(shell::Context&) {}
void PravellApp::quick_open_window(shell::Context&) {}
void PravellApp::close_dialogs(shell::Context&) {}

}  // namespace gui
