// Small queries on the grammar model.
#include "highlight/engine/grammar.hpp"

namespace highlight::engine {

// Copies only the header fields; scope_id, version and the contexts, rules and externals are not
// part of GrammarInfo.
GrammarInfo info_of(const Grammar& g) {
  return GrammarInfo{g.name, g.file, g.file_extensions, g.first_line_match, g.scope, g.hidden};
}

// A linear scan returning the first matching index. Anonymous contexts have empty names and are
// skipped, so they can never be found by name, not even by "".
std::uint32_t find_context(const Grammar& g, std::string_view name) {
  for (std::size_t i = 0; i < g.contexts.size(); ++i) {
    if (!g.contexts[i].name.empty() && g.contexts[i].name == name) return static_cast<std::uint32_t>(i);
  }
  return NO_INDEX;
}

// For each external reference, the first grammar with an equal scope is taken as its target, and
// this can be the referring grammar itself. Each fault is reported under the referring grammar's
// file.
std::vector<std::string> check_grammar_set(const std::vector<Grammar>& grammars) {
  std::vector<std::string> errors;
  for (const auto& g : grammars) {
    for (const auto& e : g.externals) {
      const Grammar* target = nullptr;
      for (const auto& other : grammars) {
        if (other.scope == e.scope) {
          target = &other;
          break;
        }
      }
      if (!target) {
        errors.push_back(g.file + ": no grammar has scope '" + e.scope + "'");
      } else if (!e.context.empty() && find_context(*target, e.context) == NO_INDEX) {
        errors.push_back(g.file + ": " + target->file + " has no context '" + e.context + "'");
      }
    }
  }
  return errors;
}

}  // namespace highlight::engine
