// The fault hook: on an internal fault (an exception nobody catches) the terminal is given back
// before the standard fault report is written, and the program ends with status 101.
#pragma once

#include "term/raw_mode.hpp"

namespace app {

inline constexpr int FAULT_STATUS = 101;

// Keeps the terminate handler installed now and puts the hook in its place.
void install_fault_hook(const term::RawMode& raw);

}  // namespace app
