// When the program ends other than by the user quitting, the terminal is given back first: raw
// mode off, the alternate screen left, the cursor shown. On an internal fault (an exception nobody
// catches) the standard fault report follows and the status is 101; on SIGTERM, SIGHUP or SIGQUIT
// the status is 128 plus the signal's number. Nothing is saved on the way out.
#pragma once

#include "term/raw_mode.hpp"

namespace app {

inline constexpr int FAULT_STATUS = 101;

// Keeps the terminate handler installed now and puts the fault hook in its place, and ends the
// program on the three signals as above.
void install_exit_hooks(const term::RawMode& raw);

}  // namespace app
