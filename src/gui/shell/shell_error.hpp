// The error of the window shell's run: which stage failed and the message the platform gave.
#pragma once

#include <string>

namespace gui::shell {

struct ShellError {
  std::string stage;    // "LoadLibrary", "SDL_Init", "SDL_CreateWindow", "SDL_GL_CreateContext", ...
  std::string message;  // the loader's or SDL's own message

  // For the "Error: " line: `Toolkit { stage: "SDL_Init", message: "..." }`.
  std::string diagnostic() const;
};

}  // namespace gui::shell
