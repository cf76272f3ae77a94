// Loading a grammar set lazily and the per-grammar caches.
#include "highlight/engine/syntax_set.hpp"

#include <set>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "highlight/engine/grammar_codec.hpp"
#include "highlight/engine/pattern.hpp"

namespace embed {
// The embedded blobs that builtin loads.
std::span<const Blob> grammar_blobs();
}

namespace highlight::engine {

namespace {

// Only ASCII letters fold; bytes from 0x80 up are unchanged, so extensions compare
// case-insensitively only in ASCII.
std::string lower_ascii(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

}  // namespace

// Every LoadedGrammar keeps a reference to its SetData to resolve references into other grammars.
// SyntaxSet holds it through a unique_ptr, so that address survives moves of the SyntaxSet.
struct SetData {
  std::vector<GrammarInfo> infos;
  // Lower-cased extension to the last grammar that lists it: every frame asks for one.
  std::unordered_map<std::string, std::size_t> by_extension;
  // Packed sets decode on first use; sets from memory fill `grammars` at once.
  std::span<const embed::Blob> blobs;
  // Parallel to `infos`: entry i is the blob of grammar i.
  std::vector<const embed::Blob*> grammar_blobs;
  const embed::Blob* scope_blob = nullptr;
  mutable Lazy<ScopeTable> scope_table;
  // One slot per entry of `infos`, each filled on its first request.
  std::unique_ptr<Lazy<LoadedGrammar>[]> grammars;
  std::vector<Grammar> pending;  // models of a set from memory

  // A set from memory builds from its stored model; a packed set inflates and decodes blob i.
  const LoadedGrammar& grammar(std::size_t i) const {
    return grammars[i].get([&] {
      if (!pending.empty()) return LoadedGrammar(pending[i], *this);
      return LoadedGrammar(decode_grammar(embed::inflate(*grammar_blobs[i])), *this);
    });
  }

  // from_grammars fills this slot with its own table beforehand, and a set from memory has no
  // scope_blob.
  const ScopeTable& scopes() const {
    return scope_table.get([&] { return decode_scopes(embed::inflate(*scope_blob)); });
  }

  void index_extensions() {
    for (std::size_t i = 0; i < infos.size(); ++i) {
      for (const auto& e : infos[i].file_extensions) by_extension[lower_ascii(e)] = i;
    }
  }

  // A linear scan in which the first exact match wins, unlike extensions and names, where the last
  // grammar wins.
  std::optional<std::size_t> by_scope(std::string_view scope) const {
    for (std::size_t i = 0; i < infos.size(); ++i) {
      if (infos[i].scope == scope) return i;
    }
    return std::nullopt;
  }
};

// A failed compile is stored in the result rather than thrown, so each rule keeps its error.
CompiledRegex compile_regex(std::string_view pattern) {
  CompiledRegex c;
  auto r = Regex::compile(pattern);
  if (r) {
    c.regex = std::move(*r);
  } else {
    c.error = r.error();
  }
  return c;
}

// ---- LoadedGrammar ----

LoadedGrammar::LoadedGrammar(Grammar model, const SetData& set)
    : model_(std::move(model)),
      set_(set),
      backrefs_(model_.rules.size()),
      regexes_(std::make_unique<Lazy<CompiledRegex>[]>(model_.rules.size())),
      escapes_(std::make_unique<Lazy<CompiledRegex>[]>(model_.rules.size())),
      flats_(std::make_unique<Lazy<FlatContext>[]>(model_.contexts.size())),
      plain_flats_(std::make_unique<Lazy<FlatContext>[]>(model_.contexts.size())),
      externals_(std::make_unique<Lazy<ResolvedRef>[]>(model_.externals.size())) {
  // Bit 1 marks backreferences in the rule's regex, bit 2 in its escape.
  for (std::size_t i = 0; i < model_.rules.size(); ++i) {
    const auto& r = model_.rules[i];
    backrefs_[i] = static_cast<std::uint8_t>((has_backrefs(r.regex) ? 1 : 0) |
                                             (has_backrefs(r.escape) ? 2 : 0));
  }
}

const CompiledRegex& LoadedGrammar::regex(std::uint32_t rule) const {
  return regexes_[rule].get([&] { return compile_regex(model_.rules[rule].regex); });
}

const CompiledRegex& LoadedGrammar::escape(std::uint32_t rule) const {
  return escapes_[rule].get([&] { return compile_regex(model_.rules[rule].escape); });
}

// flat includes the prototype where the context allows it; flat_plain never does.
const FlatContext& LoadedGrammar::flat(std::uint32_t context) const {
  return flats_[context].get([&] { return flatten(context, true); });
}

const FlatContext& LoadedGrammar::flat_plain(std::uint32_t context) const {
  return plain_flats_[context].get([&] { return flatten(context, false); });
}

// Local references point into this grammar directly. An external one is looked up by scope in the
// set, once per external entry. An empty context name means the target's main context. A missing
// grammar or context gives a ResolvedRef with no grammar, which flatten skips.
ResolvedRef LoadedGrammar::resolve(const ContextRef& ref) const {
  if (!ref.external) return ResolvedRef{this, ref.index};
  return externals_[ref.index].get([&] {
    const auto& e = model_.externals[ref.index];
    const auto index = set_.by_scope(e.scope);
    if (!index) return ResolvedRef{};
    const LoadedGrammar& g = set_.grammar(*index);
    const auto ctx = e.context.empty() ? g.model_.main : find_context(g.model_, e.context);
    if (ctx == NO_INDEX) return ResolvedRef{};
    return ResolvedRef{&g, ctx};
  });
}

// Includes are spliced depth-first in entry order. The prototype goes first, so its rules come
// before the context's own. Since `seen` also records the prototype, a later include of it adds
// nothing. `has_backrefs` is set if any spliced rule's regex has backreferences.
FlatContext LoadedGrammar::flatten(std::uint32_t context, bool with_prototype) const {
  FlatContext out;
  std::set<std::pair<const LoadedGrammar*, std::uint32_t>> seen;
  // Each context is spliced once: a second copy could never win a tie, and cycles end.
  auto splice = [&](auto& self, const LoadedGrammar& g, std::uint32_t c) -> void {
    // Keyed by grammar as well as index, since the same index means different contexts in
    // different grammars.
    if (!seen.insert({&g, c}).second) return;
    for (const Entry& e : g.model_.contexts[c].entries) {
      if (e.include) {
        const ResolvedRef r = g.resolve(e.context);
        if (r.grammar) self(self, *r.grammar, r.context);
      } else {
        out.rules.push_back(FlatRule{&g, e.rule});
        out.has_backrefs = out.has_backrefs || g.regex_has_backrefs(e.rule);
      }
    }
  };
  const Context& ctx = model_.contexts[context];
  if (with_prototype && ctx.include_prototype && model_.prototype != NO_INDEX &&
      context != model_.prototype) {
    splice(splice, *this, model_.prototype);
  }
  splice(splice, *this, context);
  return out;
}

// ---- SyntaxSet ----

SyntaxSet::SyntaxSet(std::unique_ptr<SetData> data) : data_(std::move(data)) {}
// Defaulted here, where SetData is complete, because the unique_ptr needs the full type to destroy
// it.
SyntaxSet::SyntaxSet(SyntaxSet&&) noexcept = default;
SyntaxSet& SyntaxSet::operator=(SyntaxSet&&) noexcept = default;
SyntaxSet::~SyntaxSet() = default;

SyntaxSet SyntaxSet::builtin() { return from_blobs(embed::grammar_blobs()); }

SyntaxSet SyntaxSet::from_blobs(std::span<const embed::Blob> blobs) {
  auto data = std::make_unique<SetData>();
  data->blobs = blobs;
  const embed::Blob* index = embed::find(blobs, "index.bin");
  data->scope_blob = embed::find(blobs, "scopes.bin");
  if (!index || !data->scope_blob) throw std::logic_error("conjunto de gramáticas embutido incompleto");
  data->infos = decode_index(embed::inflate(*index));
  for (const auto& info : data->infos) {
    const embed::Blob* b = embed::find(blobs, info.file + ".bin");
    if (!b) throw std::logic_error("gramática embutida ausente: " + info.file);
    data->grammar_blobs.push_back(b);
  }
  data->grammars = std::make_unique<Lazy<LoadedGrammar>[]>(data->infos.size());
  data->index_extensions();
  return SyntaxSet(std::move(data));
}

std::expected<SyntaxSet, std::string> SyntaxSet::from_grammars(std::vector<Grammar> grammars,
                                                               ScopeTable scopes) {
  // Only the first of the reported errors is returned.
  if (const auto errors = check_grammar_set(grammars); !errors.empty()) {
    return std::unexpected(errors.front());
  }
  auto data = std::make_unique<SetData>();
  for (const auto& g : grammars) data->infos.push_back(info_of(g));
  data->index_extensions();
  data->grammars = std::make_unique<Lazy<LoadedGrammar>[]>(grammars.size());
  data->pending = std::move(grammars);
  data->scope_table.get([&] { return std::move(scopes); });
  return SyntaxSet(std::move(data));
}

std::size_t SyntaxSet::size() const { return data_->infos.size(); }
const GrammarInfo& SyntaxSet::info(std::size_t index) const { return data_->infos[index]; }
const LoadedGrammar& SyntaxSet::grammar(std::size_t index) const { return data_->grammar(index); }
const ScopeTable& SyntaxSet::scopes() const { return data_->scopes(); }
std::string_view SyntaxSet::scope_name(ScopeId id) const { return data_->scopes().name(id); }

std::optional<std::size_t> SyntaxSet::find_by_extension(std::string_view extension) const {
  const auto it = data_->by_extension.find(lower_ascii(extension));
  if (it == data_->by_extension.end()) return std::nullopt;
  return it->second;
}

// Searches from the end, so the last grammar with the name wins.
std::optional<std::size_t> SyntaxSet::find_by_name(std::string_view name) const {
  for (std::size_t i = size(); i-- > 0;) {
    if (data_->infos[i].name == name) return i;
  }
  return std::nullopt;
}

std::optional<std::size_t> SyntaxSet::find_by_scope(std::string_view scope) const {
  return data_->by_scope(scope);
}

std::optional<std::size_t> SyntaxSet::find_by_file(std::string_view file) const {
  for (std::size_t i = 0; i < size(); ++i) {
    if (data_->infos[i].file == file) return i;
  }
  return std::nullopt;
}

// Throws logic_error when no grammar in the set is named "Plain Text".
std::size_t SyntaxSet::plain_text() const {
  if (auto i = find_by_name("Plain Text")) return *i;
  throw std::logic_error("conjunto de gramáticas sem \"Plain Text\"");
}

}  // namespace highlight::engine
