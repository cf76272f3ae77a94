// Scope names as small integers: every scope name of a grammar set is interned once, so scope
// stacks are short arrays of numbers that copy and compare cheaply.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace highlight::engine {

using ScopeId = std::uint32_t;
using Scopes = std::vector<ScopeId>;

// The interned names of one grammar set. Ids are positions in `names`.
struct ScopeTable {
  std::vector<std::string> names;
  std::unordered_map<std::string, ScopeId> ids;

  ScopeId intern(std::string_view name);
  std::optional<ScopeId> find(std::string_view name) const;
  std::string_view name(ScopeId id) const { return names[id]; }
};

// "a.b c.d" -> the ids of "a.b" and "c.d"; blanks of any kind separate names.
Scopes intern_scopes(ScopeTable& table, std::string_view text);

}  // namespace highlight::engine
