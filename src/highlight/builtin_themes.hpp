// The built-in theme set, keyed by theme name.
#pragma once

#include <map>
#include <string>

#include "highlight/engine/theme.hpp"

namespace highlight {

std::map<std::string, engine::Theme> builtin_themes();

}  // namespace highlight
