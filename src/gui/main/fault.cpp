// Reporting an internal fault.
#include "gui/main/fault.hpp"

#include <unistd.h>

#include <cstdio>
#include <exception>
#include <string>

namespace gui {

namespace {

// Installed as the terminate handler, so it runs when an exception escapes; it never returns and
// ends the process through _exit with status 101, skipping static destructors and exit handlers.
[[noreturn]] void report_fault() {
  std::string report = "pravell-gui: internal fault";
  if (std::exception_ptr current = std::current_exception()) {
    try {
      // Rethrowing is the only way to reach the active exception's message; a thrown value not
      // derived from std::exception leaves the report without one.
      std::rethrow_exception(current);
    } catch (const std::exception& e) {
      report += ": ";
      report += e.what();
    } catch (...) {
    }
  }
  report += '\n';
  std::fwrite(report.data(), 1, report.size(), stderr);
  std::fflush(stderr);
  ::_exit(101);
}

}  // namespace

void install_fault_hook() { std::set_terminate(&report_fault); }

}  // namespace gui
