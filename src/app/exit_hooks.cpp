// A terminate handler or a signal handler runs outside any object's reach, so the raw-mode settings
// they restore live in this file for the rest of the run. The kept terminate handler writes the
// standard report and aborts; the abort is then turned into the fault status. The signal handler
// does only what is safe there: tcsetattr, write and _exit.
#include "app/exit_hooks.hpp"

#include <csignal>
#include <exception>
#include <unistd.h>

#include "term/output.hpp"

namespace app {
namespace {

term::RawMode saved_raw;
std::terminate_handler kept_handler = nullptr;

constexpr int ENDING_SIGNALS[] = {SIGTERM, SIGHUP, SIGQUIT};
// CAN first: a frame cut off by the signal may have left an escape sequence unfinished.
constexpr std::string_view CANCEL_SEQUENCE = "\x18";

void give_back_terminal() {
  (void)::tcsetattr(saved_raw.fd, TCSANOW, &saved_raw.saved);
  (void)term::write_all(STDOUT_FILENO, CANCEL_SEQUENCE);
  (void)term::write_all(STDOUT_FILENO, term::LEAVE_ALTERNATE_SCREEN);
  (void)term::write_all(STDOUT_FILENO, term::SHOW_CURSOR);
}

extern "C" void end_with_fault_status(int) { ::_exit(FAULT_STATUS); }

extern "C" void end_on_signal(int signal) {
  give_back_terminal();
  ::_exit(128 + signal);
}

[[noreturn]] void on_fault() {
  (void)saved_raw.leave();
  (void)term::write_all(STDOUT_FILENO, term::LEAVE_ALTERNATE_SCREEN);
  std::signal(SIGABRT, end_with_fault_status);
  if (kept_handler != nullptr) kept_handler();
  ::_exit(FAULT_STATUS);
}

void install_signal_handlers() {
  struct sigaction action {};
  action.sa_handler = end_on_signal;
  sigemptyset(&action.sa_mask);
  for (const int s : ENDING_SIGNALS) sigaddset(&action.sa_mask, s);  // one of them at a time
  for (const int s : ENDING_SIGNALS) ::sigaction(s, &action, nullptr);
}

}  // namespace

void install_exit_hooks(const term::RawMode& raw) {
  saved_raw = raw;
  kept_handler = std::set_terminate(on_fault);
  install_signal_handlers();
}

}  // namespace app
