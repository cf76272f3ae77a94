// Oniguruma, opened at run time with its symbols kept local. The shared library also defines
// POSIX regcomp/regexec/regfree; linked normally it would stand in for the C library's versions
// for every other part of the process (Mesa's configuration reader calls them), and under the
// sanitizers the two would be mixed and deadlock.
#pragma once

#include <oniguruma.h>

namespace highlight::engine {

struct OnigLibrary {
  OnigEncoding utf8 = nullptr;
  OnigSyntaxType* ruby = nullptr;
  decltype(&::onig_initialize) initialize = nullptr;
  decltype(&::onig_new) new_regex = nullptr;
  decltype(&::onig_free) free_regex = nullptr;
  decltype(&::onig_search_with_param) search = nullptr;
  decltype(&::onig_match_with_param) match = nullptr;
  decltype(&::onig_region_new) region_new = nullptr;
  decltype(&::onig_region_free) region_free = nullptr;
  decltype(&::onig_region_resize) region_resize = nullptr;
  decltype(&::onig_new_match_param) new_match_param = nullptr;
  decltype(&::onig_free_match_param) free_match_param = nullptr;
  decltype(&::onig_initialize_match_param) initialize_match_param = nullptr;
  decltype(&::onig_set_retry_limit_in_match_of_match_param) set_retry_limit_in_match = nullptr;
  decltype(&::onig_set_retry_limit_in_search_of_match_param) set_retry_limit_in_search = nullptr;
  decltype(&::onig_error_code_to_str) error_code_to_str = nullptr;
};

// The library, opened and initialised on the first call; nullptr when it cannot be opened.
const OnigLibrary* onig_library();

}  // namespace highlight::engine
