// Loading SDL2 with dlopen and filling the function table.
#include "gui/shell/sdl_api.hpp"

#include <dlfcn.h>

namespace gui::shell {

// Fills a fresh table by opening the library and then resolving, in order, each name the X-macro
// lists. It stops at the first name that cannot be found.
std::expected<SdlApi, ShellError> load_sdl() {
  SdlApi api;
  // RTLD_NOW binds all of SDL's own symbols at load time, so a missing dependency fails here and
  // not at some later call. RTLD_LOCAL keeps SDL's symbols out of the lookups for libraries loaded
  // later.
  api.handle = ::dlopen(SDL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  if (api.handle == nullptr) {
    const char* why = ::dlerror();
    return std::unexpected(ShellError{"LoadLibrary", std::string(SDL_LIBRARY) + ": " + (why ? why : "unknown error")});
  }
// Each expansion casts dlsym's void pointer to the exact type of SDL's declaration. On a miss it
// closes the handle before returning the error; on success the handle stays open.
#define PRAVELL_SDL_RESOLVE(name)                                                          \
  api.name = reinterpret_cast<decltype(&::name)>(::dlsym(api.handle, #name));              \
  if (api.name == nullptr) {                                                               \
    ::dlclose(api.handle);                                                                 \
    return std::unexpected(ShellError{"LoadLibrary", std::string(SDL_LIBRARY) + ": missing symbol " #name}); \
  }
  PRAVELL_SDL_FUNCTIONS(PRAVELL_SDL_RESOLVE)
#undef PRAVELL_SDL_RESOLVE
  return api;
}

}  // namespace gui::shell
