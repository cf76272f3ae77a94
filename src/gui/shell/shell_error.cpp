// Rendering of the shell's error for the "Error: " line.
#include "gui/shell/shell_error.hpp"

namespace gui::shell {

namespace {

std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  return out + "\"";
}

}  // namespace

std::string ShellError::diagnostic() const {
  return "Toolkit { stage: " + quoted(stage) + ", message: " + quoted(message) + " }";
}

}  // namespace gui::shell
