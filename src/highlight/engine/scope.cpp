// Interning of scope names.
#include "highlight/engine/scope.hpp"

namespace highlight::engine {

ScopeId ScopeTable::intern(std::string_view name) {
  std::string key(name);
  // Ids are handed out densely in first-seen order, so names[id] gives the text back. For example,
  // "source" gets 0, "comment" gets 1, and "source" again gets 0.
  if (auto it = ids.find(key); it != ids.end()) return it->second;
  const auto id = static_cast<ScopeId>(names.size());
  names.push_back(key);
  ids.emplace(std::move(key), id);
  return id;
}

std::optional<ScopeId> ScopeTable::find(std::string_view name) const {
  // Lookup only: unlike intern, an unknown name is not added.
  if (auto it = ids.find(std::string(name)); it != ids.end()) return it->second;
  return std::nullopt;
}

Scopes intern_scopes(ScopeTable& table, std::string_view text) {
  Scopes out;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
    std::size_t j = i;
    while (j < text.size() && text[j] != ' ' && text[j] != '\t' && text[j] != '\n') ++j;
    if (j > i) out.push_back(table.intern(text.substr(i, j - i)));
    i = j;
  }
  return out;
}

}  // namespace highlight::engine
