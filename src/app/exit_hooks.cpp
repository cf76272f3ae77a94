// A terminate handler runs outside any object's reach, so the raw-mode settings it restores live
// in this file for the rest of the run. The kept handler writes the standard report and aborts;
// the abort is then turned into the fault status.
#include "app/fault_hook.hpp"

#include <csignal>
#include <exception>
#include <unistd.h>

#include "term/output.hpp"

namespace app {
namespace {

term::RawMode saved_raw;
std::terminate_handler kept_handler = nullptr;

extern "C" void end_with_fault_status(int) { ::_exit(FAULT_STATUS); }

[[noreturn]] void on_fault() {
  (void)saved_raw.leave();
  (void)term::write_all(STDOUT_FILENO, term::LEAVE_ALTERNATE_SCREEN);
  std::signal(SIGABRT, end_with_fault_status);
  if (kept_handler != nullptr) kept_handler();
  ::_exit(FAULT_STATUS);
}

}  // namespace

void install_fault_hook(const term::RawMode& raw) {
  saved_raw = raw;
  kept_handler = std::set_terminate(on_fault);
}

}  // namespace app
