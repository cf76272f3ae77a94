// The grammar model: one Sublime-syntax grammar with its variables substituted, its includes and
// context names resolved to indices and its anonymous contexts numbered. The build-time compiler
// produces it from YAML and the run time reads it back from the compact form (grammar_codec).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "highlight/engine/scope.hpp"

namespace highlight::engine {

inline constexpr std::uint32_t NO_INDEX = 0xFFFFFFFFu;

// A context of this grammar (`external` false: `index` is a context) or of another grammar
// (`external` true: `index` is an entry of Grammar::externals).
struct ContextRef {
  bool external = false;
  std::uint32_t index = 0;
  friend bool operator==(const ContextRef&, const ContextRef&) = default;
};

// `scope:<scope>` or `scope:<scope>#<context>`; an empty context means `main`.
struct ExternalRef {
  std::string scope;
  std::string context;
};

struct Capture {
  std::uint32_t group = 0;
  Scopes scopes;
};

enum class Action : std::uint8_t { none, push, set, embed };

struct MatchRule {
  std::string regex;  // variables substituted; may hold back-references to the pushing match
  Scopes scope;
  std::vector<Capture> captures;
  std::uint32_t pop = 0;  // frames removed before `action`
  Action action = Action::none;
  std::vector<ContextRef> targets;  // pushed left to right, the last one on top
  std::uint32_t with_prototype = NO_INDEX;  // an anonymous context of this grammar
  // embed only
  std::string escape;
  Scopes embed_scope;
  bool has_embed_scope = false;
  std::vector<Capture> escape_captures;
};

struct Entry {
  bool include = false;
  std::uint32_t rule = 0;  // match entry: index into Grammar::rules
  ContextRef context;      // include entry
};

inline constexpr std::int32_t CLEAR_ALL = -1;

struct Context {
  std::string name;  // empty for anonymous contexts
  Scopes meta_scope;
  Scopes meta_content_scope;
  bool include_prototype = true;
  std::int32_t clear_scopes = 0;  // names hidden below the frame, or CLEAR_ALL
  std::vector<Entry> entries;
};

struct Grammar {
  std::string name;
  std::string file;  // the grammar's file name, e.g. "c.sublime-syntax"
  std::vector<std::string> file_extensions;
  std::string first_line_match;
  std::string scope;
  ScopeId scope_id = 0;
  bool hidden = false;
  // 1 or 2: which of the two sets of scope rules applies to this grammar's matches.
  std::uint32_t version = 1;
  std::uint32_t main = 0;
  std::uint32_t prototype = NO_INDEX;
  std::vector<Context> contexts;
  std::vector<MatchRule> rules;
  std::vector<ExternalRef> externals;
};

// The header of a grammar, all that is loaded of every grammar up front.
struct GrammarInfo {
  std::string name;
  std::string file;
  std::vector<std::string> file_extensions;
  std::string first_line_match;
  std::string scope;
  bool hidden = false;
};

GrammarInfo info_of(const Grammar& g);

// The index of the context named `name`, or NO_INDEX.
std::uint32_t find_context(const Grammar& g, std::string_view name);

// Errors of references between the grammars of a set (an unknown `scope:` or context), one text
// per fault; empty when the set is sound.
std::vector<std::string> check_grammar_set(const std::vector<Grammar>& grammars);

}  // namespace highlight::engine
