// Rendering of the shell's error for the "Error: " line.
#include "gui/shell/shell_error.hpp"

namespace gui::shell {

namespace {

void append_quoted(std::string& out, const std::string& s) {
  out.push_back('"');
  for (char c : s) {
    if (c == '\n') {
      out.append("\\n");
      continue;
    }
    if (c == '"' || c == '\\') out.push_back('\\');
    out.push_back(c);
  }
  out.push_back('"');
}

}  // namespace

std::string ShellError::diagnostic() const {
  std::string out = "Toolkit { stage: ";
  append_quoted(out, stage);
  out.append(", message: ");
  append_quoted(out, message);
  out.append(" }");
  return out;
}

}  // namespace gui::shell
