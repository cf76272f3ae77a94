// The fault hook: a broken assumption (an uncaught exception) ends the program with a report on
// standard error and status 101.
#pragma once

namespace gui {

void install_fault_hook();

}  // namespace gui
