// Reading Sublime-syntax YAML into the grammar model, and checking a whole set. Used by the
// build-time grammar compiler and by tests; the programs never parse YAML.
#pragma once

#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "highlight/engine/grammar.hpp"
#include "highlight/engine/scope.hpp"

namespace highlight::engine {

// `file` is the grammar's file name; its stem is the default display name. Every regex is
// checked to compile (with back-references to a pushing match taken as empty text).
std::expected<Grammar, std::string> load_grammar_yaml(std::string_view yaml, std::string_view file,
                                                      ScopeTable& scopes);

}  // namespace highlight::engine
