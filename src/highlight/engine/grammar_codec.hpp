// The compact form of the built-in grammar set, written at build time and read at run time:
//   index  - the header (GrammarInfo) of every grammar, in set order
//   scopes - every scope name of the set, in id order
//   one blob per grammar - the whole Grammar, its scopes as ids of the set's table
// All numbers are LEB128 varints and texts are length-prefixed, so the blobs are small and
// independent of the machine's byte order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "highlight/engine/grammar.hpp"
#include "highlight/engine/scope.hpp"

namespace highlight::engine {

std::string encode_index(const std::vector<GrammarInfo>& infos);
std::string encode_scopes(const ScopeTable& table);
std::string encode_grammar(const Grammar& g);

// Readers of the build's own output: malformed data is a fault (std::logic_error).
std::vector<GrammarInfo> decode_index(std::string_view data);
ScopeTable decode_scopes(std::string_view data);
Grammar decode_grammar(std::string_view data);

}  // namespace highlight::engine
