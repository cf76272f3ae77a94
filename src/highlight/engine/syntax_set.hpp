// A grammar set: the headers of all its grammars at once, each grammar's rules loaded on first
// use, and the caches that parsing needs (compiled regexes, contexts with includes spliced in).
// Read-only after construction apart from those caches, which are safe to fill from several
// threads.
#pragma once

#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "embed/blob.hpp"
#include "highlight/engine/grammar.hpp"
#include "highlight/engine/lazy.hpp"
#include "highlight/engine/regex.hpp"
#include "highlight/engine/scope.hpp"

namespace highlight::engine {

class LoadedGrammar;
struct SetData;

// A regex as compiled on first use; `regex` is empty when the pattern does not compile.
struct CompiledRegex {
  std::optional<Regex> regex;
  std::string error;
};
CompiledRegex compile_regex(std::string_view pattern);

// One rule of a context's candidate list, from whichever grammar the include reached.
struct FlatRule {
  const LoadedGrammar* grammar;
  std::uint32_t rule;
};

// A context's match rules in order: the prototype's first (where it applies), includes spliced.
struct FlatContext {
  std::vector<FlatRule> rules;
  bool has_backrefs = false;
};

struct ResolvedRef {
  const LoadedGrammar* grammar = nullptr;  // nullptr when the reference does not resolve
  std::uint32_t context = 0;
};

class LoadedGrammar {
 public:
  LoadedGrammar(Grammar model, const SetData& set);

  const Grammar& model() const { return model_; }
  const CompiledRegex& regex(std::uint32_t rule) const;
  const CompiledRegex& escape(std::uint32_t rule) const;
  bool regex_has_backrefs(std::uint32_t rule) const { return backrefs_[rule] & 1; }
  bool escape_has_backrefs(std::uint32_t rule) const { return backrefs_[rule] & 2; }
  // With the prototype in front where it applies (a context on the stack).
  const FlatContext& flat(std::uint32_t context) const;
  // Without the prototype (injected entries of with_prototype).
  const FlatContext& flat_plain(std::uint32_t context) const;
  ResolvedRef resolve(const ContextRef& ref) const;

 private:
  FlatContext flatten(std::uint32_t context, bool with_prototype) const;

  Grammar model_;
  const SetData& set_;
  std::vector<std::uint8_t> backrefs_;
  std::unique_ptr<Lazy<CompiledRegex>[]> regexes_;
  std::unique_ptr<Lazy<CompiledRegex>[]> escapes_;
  std::unique_ptr<Lazy<FlatContext>[]> flats_;
  std::unique_ptr<Lazy<FlatContext>[]> plain_flats_;
  std::unique_ptr<Lazy<ResolvedRef>[]> externals_;
};

class SyntaxSet {
 public:
  // The set packed at build time into the library.
  static SyntaxSet builtin();
  // A set from packed blobs: "index.bin", "scopes.bin" and one "<file>.bin" per grammar.
  static SyntaxSet from_blobs(std::span<const embed::Blob> blobs);
  // A set from grammars in memory (tests); fails when references between them do not resolve.
  static std::expected<SyntaxSet, std::string> from_grammars(std::vector<Grammar> grammars,
                                                             ScopeTable scopes);

  SyntaxSet(SyntaxSet&&) noexcept;
  SyntaxSet& operator=(SyntaxSet&&) noexcept;
  ~SyntaxSet();

  std::size_t size() const;
  const GrammarInfo& info(std::size_t index) const;
  // The grammar's rules, loaded on first use.
  const LoadedGrammar& grammar(std::size_t index) const;

  // Searched from the last grammar to the first; ASCII case ignored for extensions only.
  std::optional<std::size_t> find_by_extension(std::string_view extension) const;
  std::optional<std::size_t> find_by_name(std::string_view name) const;
  std::optional<std::size_t> find_by_scope(std::string_view scope) const;
  std::optional<std::size_t> find_by_file(std::string_view file) const;
  // The grammar named "Plain Text"; the built-in set always has one.
  std::size_t plain_text() const;

  std::string_view scope_name(ScopeId id) const;
  const ScopeTable& scopes() const;

 private:
  explicit SyntaxSet(std::unique_ptr<SetData> data);
  std::unique_ptr<SetData> data_;
};

}  // namespace highlight::engine
