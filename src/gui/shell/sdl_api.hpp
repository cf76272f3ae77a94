// SDL2 opened at run time: the functions the window shell uses, resolved with dlsym into one table,
// so the program's ELF lists no SDL (nor any display library SDL pulls in).
#pragma once

#include <SDL.h>

#include <expected>
#include <string>

#include "gui/shell/shell_error.hpp"

namespace gui::shell {

// One line per function: the X-macro keeps each name and its type (taken from SDL's own header)
// together. Calling a real SDL_Xxx by mistake instead of the table entry fails to link.
#define PRAVELL_SDL_FUNCTIONS(X) \
  X(SDL_Init)                    \
  X(SDL_Quit)                    \
  X(SDL_GetError)                \
  X(SDL_SetHint)                 \
  X(SDL_GetCurrentVideoDriver)   \
  X(SDL_CreateWindow)            \
  X(SDL_DestroyWindow)           \
  X(SDL_SetWindowMinimumSize)    \
  X(SDL_GetWindowSize)           \
  X(SDL_GetWindowFlags)          \
  X(SDL_GetWindowID)             \
  X(SDL_GL_GetDrawableSize)      \
  X(SDL_GL_SetAttribute)         \
  X(SDL_GL_CreateContext)        \
  X(SDL_GL_DeleteContext)        \
  X(SDL_GL_MakeCurrent)          \
  X(SDL_GL_SetSwapInterval)      \
  X(SDL_GL_SwapWindow)           \
  X(SDL_GL_GetProcAddress)       \
  X(SDL_PollEvent)               \
  X(SDL_WaitEvent)               \
  X(SDL_GetModState)             \
  X(SDL_GetPerformanceCounter)   \
  X(SDL_GetPerformanceFrequency) \
  X(SDL_StartTextInput)          \
  X(SDL_SetTextInputRect)        \
  X(SDL_GetClipboardText)        \
  X(SDL_SetClipboardText)        \
  X(SDL_free)                    \
  X(SDL_CreateSystemCursor)      \
  X(SDL_SetCursor)               \
  X(SDL_FreeCursor)              \
  X(SDL_ShowCursor)              \
  X(SDL_CaptureMouse)

struct SdlApi {
  void* handle = nullptr;  // the dlopen handle; the library stays loaded for the rest of the run
#define PRAVELL_SDL_MEMBER(name) decltype(&::name) name = nullptr;
  PRAVELL_SDL_FUNCTIONS(PRAVELL_SDL_MEMBER)
#undef PRAVELL_SDL_MEMBER
};

inline constexpr const char* SDL_LIBRARY = "libSDL2-2.0.so.0";

// Opens the library and resolves every function; the error names the library (and, through the
// loader's message, the first of SDL's own dependencies that is missing) or the missing symbol.
std::expected<SdlApi, ShellError> load_sdl();

}  // namespace gui::shell
