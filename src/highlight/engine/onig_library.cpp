// Opening Oniguruma once per process.
#include "highlight/engine/onig_library.hpp"

#include <dlfcn.h>

#include <mutex>

namespace highlight::engine {

namespace {

// Looks up one symbol and casts it to the field's own pointer type. A missing symbol gives false,
// so a library lacking any one of the functions is refused as a whole.
template <class T>
bool load(void* handle, const char* name, T& out) {
  out = reinterpret_cast<T>(dlsym(handle, name));
  return out != nullptr;
}

bool open_library(OnigLibrary& lib) {
  // RTLD_LOCAL keeps the library's symbols, its POSIX regex functions among them, out of the
  // lookups other objects make. RTLD_NOW resolves everything at open time, so an unresolvable
  // dependency fails here rather than at a later call.
  void* h = dlopen("libonig.so.5", RTLD_NOW | RTLD_LOCAL);
  if (!h) return false;
  // The && chain stops at the first missing symbol. The struct may then be only partly filled, but
  // onig_library then hands out nullptr, so it is never seen.
  const bool ok = load(h, "OnigEncodingUTF8", lib.utf8) && load(h, "OnigSyntaxRuby", lib.ruby) &&
                  load(h, "onig_initialize", lib.initialize) && load(h, "onig_new", lib.new_regex) &&
                  load(h, "onig_free", lib.free_regex) &&
                  load(h, "onig_search_with_param", lib.search) &&
                  load(h, "onig_match_with_param", lib.match) &&
                  load(h, "onig_region_new", lib.region_new) &&
                  load(h, "onig_region_free", lib.region_free) &&
                  load(h, "onig_region_resize", lib.region_resize) &&
                  load(h, "onig_new_match_param", lib.new_match_param) &&
                  load(h, "onig_free_match_param", lib.free_match_param) &&
                  load(h, "onig_initialize_match_param", lib.initialize_match_param) &&
                  load(h, "onig_set_retry_limit_in_match_of_match_param", lib.set_retry_limit_in_match) &&
                  load(h, "onig_set_retry_limit_in_search_of_match_param", lib.set_retry_limit_in_search) &&
                  load(h, "onig_error_code_to_str", lib.error_code_to_str);
  if (!ok) return false;
  // UTF-8 is the only encoding initialised; any result other than ONIG_NORMAL counts as failure.
  OnigEncoding encodings[] = {lib.utf8};
  return lib.initialize(encodings, 1) == ONIG_NORMAL;
}

}  // namespace

const OnigLibrary* onig_library() {
  // Process-wide like the dynamic loader's own tables: the library is opened once and never
  // closed, and nothing in it changes after that.
  static const OnigLibrary* const library = [] {
    static OnigLibrary lib;
    return open_library(lib) ? &lib : nullptr;
  }();
  return library;
}

}  // namespace highlight::engine
