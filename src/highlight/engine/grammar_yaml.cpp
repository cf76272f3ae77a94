// Sublime-syntax YAML -> grammar model: variables, context names, anonymous contexts, prototype.
#include "highlight/engine/grammar_yaml.hpp"

#include <map>
#include <set>
#include <stdexcept>

#include <yaml-cpp/yaml.h>

#include "highlight/engine/pattern.hpp"
#include "highlight/engine/regex.hpp"

namespace highlight::engine {

namespace {

// Thrown inside the loader and turned into the error text at its boundary.
struct LoadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Variable names may contain only ASCII letters, digits and underscore; any other character ends
// the name.
bool is_var_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// `raw_` holds each variable's text as written in YAML, and `done_` caches fully expanded values.
// The cache lives as long as the Loader, so it is shared by every `substitute` call for one
// grammar.
class Variables {
 public:
  explicit Variables(const YAML::Node& node) {
    if (!node) return;
    if (!node.IsMap()) throw LoadError("variables must be a map");
    for (const auto& kv : node) raw_[kv.first.as<std::string>()] = kv.second.as<std::string>();
  }

  // Each call starts with an empty `active` set, which `value` uses to detect cycles.
  std::string substitute(const std::string& text) {
    std::set<std::string> active;
    return expand(text, active);
  }

 private:
  std::string expand(const std::string& text, std::set<std::string>& active) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
      // A reference is "{{", one or more name characters, then "}}". Anything else, such as "{{}}"
      // or "{{ a }}", is copied as plain text one character at a time.
      if (text.compare(i, 2, "{{") == 0) {
        std::size_t j = i + 2;
        while (j < text.size() && is_var_char(text[j])) ++j;
        if (j > i + 2 && text.compare(j, 2, "}}") == 0) {
          out += value(text.substr(i + 2, j - i - 2), active);
          i = j + 2;
          continue;
        }
      }
      out += text[i++];
    }
    return out;
  }

  // A cached value is returned at once. Otherwise the name is added to `active` while its text is
  // expanded, so a chain a → b → a finds `a` already active and throws.
  std::string value(const std::string& name, std::set<std::string>& active) {
    if (auto it = done_.find(name); it != done_.end()) return it->second;
    auto raw = raw_.find(name);
    if (raw == raw_.end()) throw LoadError("undefined variable '" + name + "'");
    if (!active.insert(name).second) throw LoadError("variable cycle through '" + name + "'");
    std::string v = expand(raw->second, active);
    active.erase(name);
    // Only fully expanded text is cached, so later references skip both the expansion and the
    // cycle check.
    return done_[name] = v;
  }

  std::map<std::string, std::string> raw_;
  std::map<std::string, std::string> done_;
};

// Only these three spellings count as true; "yes", "1" and every other text mean false.
bool as_true(const YAML::Node& n) {
  const auto s = n.as<std::string>();
  return s == "true" || s == "True" || s == "TRUE";
}

// Rejects sequences and maps where a single value is expected, naming the key in the error.
std::string scalar(const YAML::Node& n, const char* what) {
  if (!n.IsScalar()) throw LoadError(std::string(what) + " must be a text");
  return n.as<std::string>();
}

// Builds one Grammar from a YAML root. `run` moves the grammar out, so it is meant to be called
// once. `where_` names the current context for error texts.
class Loader {
 public:
  Loader(const YAML::Node& root, std::string_view file, ScopeTable& scopes)
      : root_(root), scopes_(scopes), vars_(root["variables"]) {
    g_.file = std::string(file);
    // The default name is everything before the first dot: "c.sublime-syntax" gives "c". A file
    // name with no dot is kept whole.
    const auto dot = g_.file.find('.');
    g_.name = g_.file.substr(0, dot);
  }

  Grammar run() {
    if (root_["extends"]) throw LoadError("'extends' is not supported");
    if (root_["name"]) g_.name = scalar(root_["name"], "name");
    if (!root_["scope"]) throw LoadError("missing 'scope'");
    g_.scope = scalar(root_["scope"], "scope");
    // The scope is interned into the caller's shared table, so its id is valid for the whole set.
    g_.scope_id = scopes_.intern(g_.scope);
    if (const auto& ext = root_["file_extensions"]) {
      for (const auto& e : ext) g_.file_extensions.push_back(e.as<std::string>());
    }
    if (root_["first_line_match"]) {
      g_.first_line_match = vars_.substitute(scalar(root_["first_line_match"], "first_line_match"));
      check_regex(g_.first_line_match);
    }
    if (root_["hidden"]) g_.hidden = as_true(root_["hidden"]);
    if (root_["version"]) {
      const int v = root_["version"].as<int>();
      if (v != 1 && v != 2) throw LoadError("version must be 1 or 2");
      g_.version = static_cast<std::uint32_t>(v);
    }
    const auto& contexts = root_["contexts"];
    if (!contexts || !contexts.IsMap()) throw LoadError("missing 'contexts'");
    // The first pass gives every named context an index in map order, so an include or push can
    // refer to a context defined later in the file.
    for (const auto& kv : contexts) {
      Context c;
      c.name = kv.first.as<std::string>();
      g_.contexts.push_back(std::move(c));
    }
    g_.main = find_context(g_, "main");
    if (g_.main == NO_INDEX) throw LoadError("missing context 'main'");
    g_.prototype = find_context(g_, "prototype");
    // The second pass walks the map in the same order, so `i` matches the first pass. Anonymous
    // contexts are appended after all named ones and do not shift those indices.
    std::size_t i = 0;
    for (const auto& kv : contexts) {
      where_ = "context '" + g_.contexts[i].name + "'";
      fill_context(static_cast<std::uint32_t>(i), kv.second);
      ++i;
    }
    // This runs after every context is filled, so the walk sees every entry and target.
    if (g_.prototype != NO_INDEX) exclude_prototype_reach();
    return std::move(g_);
  }

 private:
  // Fills one context from its list of entries in order. Meta keys are accepted only before the
  // first match or include.
  void fill_context(std::uint32_t index, const YAML::Node& list) {
    if (!list.IsSequence()) throw LoadError(where_ + ": a context must be a list");
    bool entries_started = false;
    std::size_t n = 0;
    for (const auto& item : list) {
      ++n;
      if (!item.IsMap()) throw LoadError(where_ + " entry " + std::to_string(n) + ": not a map");
      // An item counts as a meta entry if it has any of the four meta keys.
      const bool meta = item["meta_scope"] || item["meta_content_scope"] ||
                        item["meta_include_prototype"] || item["clear_scopes"];
      if (item["match"]) {
        entries_started = true;
        Entry e;
        e.rule = rule(item, n);
        // `g_.contexts` is indexed again after `rule` because that call can append anonymous
        // contexts and reallocate the vector; holding a reference across it would dangle.
        g_.contexts[index].entries.push_back(e);
      } else if (item["include"]) {
        entries_started = true;
        Entry e;
        e.include = true;
        e.context = ref(scalar(item["include"], "include"));
        g_.contexts[index].entries.push_back(e);
      } else if (meta) {
        if (entries_started) {
          throw LoadError(where_ + " entry " + std::to_string(n) + ": meta entry after a match");
        }
        // `meta_entry` appends no contexts, so the reference passed to it stays valid.
        meta_entry(g_.contexts[index], item);
      } else if (item["branch_point"] || item["fail"]) {
        throw LoadError(where_ + ": branch and fail are not supported");
      } else {
        throw LoadError(where_ + " entry " + std::to_string(n) + ": no match, include or meta key");
      }
    }
  }

  void meta_entry(Context& c, const YAML::Node& item) {
    if (item["meta_scope"]) c.meta_scope = intern_scopes(scopes_, scalar(item["meta_scope"], "meta_scope"));
    if (item["meta_content_scope"]) {
      c.meta_content_scope = intern_scopes(scopes_, scalar(item["meta_content_scope"], "meta_content_scope"));
    }
    if (item["meta_include_prototype"]) c.include_prototype = as_true(item["meta_include_prototype"]);
    if (const auto& cs = item["clear_scopes"]) {
      const auto s = scalar(cs, "clear_scopes");
      // "true" hides every scope below the frame, "false" hides none, and any other value must be
      // a non-negative count.
      if (s == "true") {
        c.clear_scopes = CLEAR_ALL;
      } else if (s == "false") {
        c.clear_scopes = 0;
      } else {
        c.clear_scopes = cs.as<int>();
        if (c.clear_scopes < 0) throw LoadError(where_ + ": negative clear_scopes");
      }
    }
  }

  // Returns the new rule's index in `g_.rules`. Anonymous contexts it creates are filled before
  // the rule itself is appended.
  std::uint32_t rule(const YAML::Node& item, std::size_t n) {
    const std::string at = where_ + " entry " + std::to_string(n);
    MatchRule m;
    m.regex = vars_.substitute(scalar(item["match"], "match"));
    check_regex(m.regex, at);
    if (item["scope"]) m.scope = intern_scopes(scopes_, scalar(item["scope"], "scope"));
    if (item["captures"]) m.captures = captures(item["captures"]);
    // "true" means 1 and "false" leaves 0; any other value must be an integer of at least 1.
    if (const auto& pop = item["pop"]) {
      const auto s = scalar(pop, "pop");
      if (s == "true") {
        m.pop = 1;
      } else if (s != "false") {
        const int v = pop.as<int>();
        if (v < 1) throw LoadError(at + ": pop must be true or at least 1");
        m.pop = static_cast<std::uint32_t>(v);
      }
    }
    // Each action key is counted, and a later key overwrites an earlier one, but two or more keys
    // are rejected below.
    int actions = 0;
    if (item["push"]) {
      ++actions;
      m.action = Action::push;
      m.targets = targets(item["push"]);
    }
    if (item["set"]) {
      ++actions;
      m.action = Action::set;
      m.targets = targets(item["set"]);
    }
    if (item["embed"]) {
      ++actions;
      m.action = Action::embed;
      // Embed always has exactly one target, and it needs an escape pattern to end the embedded
      // region.
      m.targets = {ref(scalar(item["embed"], "embed"))};
      if (!item["escape"]) throw LoadError(at + ": embed without escape");
      m.escape = vars_.substitute(scalar(item["escape"], "escape"));
      check_regex(m.escape, at + " escape");
      if (item["embed_scope"]) {
        m.has_embed_scope = true;
        m.embed_scope = intern_scopes(scopes_, scalar(item["embed_scope"], "embed_scope"));
      }
      if (item["escape_captures"]) m.escape_captures = captures(item["escape_captures"]);
    }
    if (item["branch"] || item["branch_point"] || item["fail"]) {
      throw LoadError(at + ": branch and fail are not supported");
    }
    if (actions > 1) throw LoadError(at + ": push, set and embed exclude each other");
    if (const auto& wp = item["with_prototype"]) {
      if (actions == 0) throw LoadError(at + ": with_prototype without push, set or embed");
      // The with_prototype list becomes an anonymous context of this grammar, and its index is
      // stored.
      m.with_prototype = anonymous(wp);
    }
    g_.rules.push_back(std::move(m));
    // Rules nested in anonymous contexts were appended during the calls above, so they get lower
    // indices than this rule.
    return static_cast<std::uint32_t>(g_.rules.size() - 1);
  }

  std::vector<Capture> captures(const YAML::Node& node) {
    if (!node.IsMap()) throw LoadError(where_ + ": captures must be a map");
    std::vector<Capture> out;
    for (const auto& kv : node) {
      const int group = kv.first.as<int>();
      if (group < 0) throw LoadError(where_ + ": negative capture group");
      out.push_back(Capture{static_cast<std::uint32_t>(group),
                            intern_scopes(scopes_, kv.second.as<std::string>())});
    }
    return out;
  }

  // Decides whether a list is itself a context body. An empty list or one with any map item is a
  // body; for example, push: [{match: x}] is one anonymous context, while push: [a, b] is two
  // references.
  static bool is_entry_list(const YAML::Node& node) {
    if (node.size() == 0) return true;
    for (const auto& item : node) {
      if (item.IsMap()) return true;
    }
    return false;
  }

  std::vector<ContextRef> targets(const YAML::Node& node) {
    if (node.IsScalar()) return {ref(node.as<std::string>())};
    if (!node.IsSequence()) throw LoadError(where_ + ": bad context reference");
    // The whole list becomes a single anonymous context and is pushed as one target.
    if (is_entry_list(node)) return {ContextRef{false, anonymous(node)}};
    std::vector<ContextRef> out;
    for (const auto& item : node) {
      if (item.IsScalar()) {
        out.push_back(ref(item.as<std::string>()));
      } else if (item.IsSequence()) {
        out.push_back(ContextRef{false, anonymous(item)});
      } else {
        throw LoadError(where_ + ": bad context reference");
      }
    }
    return out;
  }

  // The empty context is pushed first to reserve its index, then filled in place, and `where_` is
  // restored afterwards.
  std::uint32_t anonymous(const YAML::Node& list) {
    const std::string saved = where_;
    g_.contexts.push_back(Context{});
    const auto index = static_cast<std::uint32_t>(g_.contexts.size() - 1);
    where_ = saved + " (anonymous context)";
    fill_context(index, list);
    where_ = saved;
    return index;
  }

  ContextRef ref(const std::string& text) {
    // "scope:source.c#body" gives scope "source.c" and context "body", while "scope:source.c"
    // leaves the context empty. Each reference appends a new external, even if an equal one
    // already exists.
    if (text.starts_with("scope:")) {
      const auto hash = text.find('#');
      ExternalRef e;
      e.scope = text.substr(6, hash == std::string::npos ? std::string::npos : hash - 6);
      if (hash != std::string::npos) e.context = text.substr(hash + 1);
      g_.externals.push_back(e);
      return ContextRef{true, static_cast<std::uint32_t>(g_.externals.size() - 1)};
    }
    if (text.starts_with("Packages/") || text.find(".sublime-syntax") != std::string::npos) {
      throw LoadError(where_ + ": reference by package path '" + text + "'; use scope:");
    }
    // Only named contexts can be found here, because anonymous ones have empty names.
    const auto index = find_context(g_, text);
    if (index == NO_INDEX) throw LoadError(where_ + ": unknown context '" + text + "'");
    return ContextRef{false, index};
  }

  void check_regex(const std::string& pattern, const std::string& at = "first_line_match") {
    // Back-references to the pushing match are replaced with empty text so that the pattern can be
    // compiled once at load time.
    const std::string probe = has_backrefs(pattern) ? substitute_backrefs(pattern, {}) : pattern;
    auto r = Regex::compile(probe);
    if (!r) throw LoadError(at + ": regex /" + pattern + "/ does not compile: " + r.error());
  }

  // Contexts that the prototype includes or pushes do not get the prototype themselves, or a
  // prototype that matches comments would nest inside its own comment contexts.
  void exclude_prototype_reach() {
    // A depth-first walk from the prototype over includes and push, set or embed targets within
    // this grammar. External references are not followed, and `seen` stops cycles.
    std::vector<std::uint32_t> todo{g_.prototype};
    std::set<std::uint32_t> seen;
    while (!todo.empty()) {
      const auto c = todo.back();
      todo.pop_back();
      if (!seen.insert(c).second) continue;
      g_.contexts[c].include_prototype = false;
      for (const auto& e : g_.contexts[c].entries) {
        if (e.include) {
          if (!e.context.external) todo.push_back(e.context.index);
          continue;
        }
        for (const auto& t : g_.rules[e.rule].targets) {
          if (!t.external) todo.push_back(t.index);
        }
      }
    }
  }

  // Only a reference is held here, so the Loader must not outlive the YAML root it was given.
  const YAML::Node& root_;
  ScopeTable& scopes_;
  Variables vars_;
  Grammar g_;
  std::string where_;
};

}  // namespace

// Loader and YAML errors are turned into text prefixed with the file name. Scope names interned
// before a failure stay in `scopes`.
std::expected<Grammar, std::string> load_grammar_yaml(std::string_view yaml, std::string_view file,
                                                      ScopeTable& scopes) {
  try {
    const YAML::Node root = YAML::Load(std::string(yaml));
    if (!root.IsMap()) return std::unexpected(std::string(file) + ": not a YAML map");
    return Loader(root, file, scopes).run();
  } catch (const LoadError& e) {
    return std::unexpected(std::string(file) + ": " + e.what());
  } catch (const YAML::Exception& e) {
    return std::unexpected(std::string(file) + ": " + e.what());
  }
}

}  // namespace highlight::engine
