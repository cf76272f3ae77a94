// The line parser: runs a grammar over a document line by line, carrying the context stack from
// one line to the next, and cuts each line into tokens that each carry one scope stack.
#pragma once

#include <cstdint>
#include <expected>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "highlight/engine/match_memory.hpp"
#include "highlight/engine/parse_state.hpp"
#include "highlight/engine/regex.hpp"
#include "highlight/engine/scope.hpp"
#include "highlight/engine/syntax_set.hpp"

namespace highlight::engine {

// Bounds of the work on one line; past them the line is reported as an error.
inline constexpr std::size_t MAX_LINE_BYTES = 1024 * 1024;
inline constexpr std::size_t MAX_STEPS_AT_ONE_COLUMN = 256;
inline constexpr std::size_t MAX_STACK_DEPTH = 512;

// Bytes [start, end) of the line, with the scope stack numbered `stack` (Parser::stack).
struct Token {
  std::uint32_t start = 0;
  std::uint32_t end = 0;
  std::uint32_t stack = 0;
  friend bool operator==(const Token&, const Token&) = default;
};

// Scope stacks numbered in order of first appearance, so equal stacks share one number.
class StackTable {
 public:
  std::uint32_t intern(const Scopes& stack);
  const Scopes& get(std::uint32_t id) const { return stacks_[id]; }
  std::size_t size() const { return stacks_.size(); }

 private:
  struct Hash {
    std::size_t operator()(const Scopes& s) const;
  };
  std::vector<Scopes> stacks_;
  std::unordered_map<Scopes, std::uint32_t, Hash> ids_;
};

class Parser {
 public:
  // `remember_matches` false makes every search start afresh (a slow reference for tests).
  Parser(const SyntaxSet& set, std::size_t grammar, bool remember_matches = true);
  ~Parser();
  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;

  // Cuts `line` (with its line feed when the caller has one) into tokens that cover it
  // exactly. On an error the tokens are empty and the state is as before the line.
  std::expected<void, std::string> parse_line(std::string_view line, std::vector<Token>& tokens);

  const ParseState& state() const { return state_; }
  void set_state(ParseState state);
  const Scopes& stack(std::uint32_t id) const { return stacks_.get(id); }
  const SyntaxSet& syntax_set() const { return set_; }

 private:
  struct Offer;
  struct Level;
  struct Hit;
  // A frame that is a context alone, without captured text or injections.
  struct OfferKey {
    const LoadedGrammar* grammar;
    std::uint32_t context;
    const LoadedGrammar* embed_grammar;
    std::uint32_t embed_rule;
    friend bool operator==(const OfferKey&, const OfferKey&) = default;
  };
  struct OfferKeyHash {
    std::size_t operator()(const OfferKey& k) const;
  };

  std::expected<void, std::string> run(std::string_view line, std::vector<Token>& tokens);
  void fill(Offer& offer, const Frame& f);
  Level& prepare(std::size_t depth);
  static Hit hit_of(const Found& found);
  const Regex* pattern(const LoadedGrammar& g, std::uint32_t rule, bool escape,
                       const CaptureTexts* captures);
  std::expected<Hit, std::string> find_best(std::size_t pos, std::size_t cut, std::size_t first);
  std::expected<Hit, std::string> find_escape(std::size_t pos);
  void frames_after(const Hit& hit, Scopes* trigger, std::vector<Frame>& out);
  void apply(const Hit& hit, std::vector<Token>& tokens);
  void frames_changed(bool reset_levels);
  void append_frame(Scopes& out, const Frame& f, bool content, bool clear = true) const;
  void build_stack(Scopes& out, std::size_t frames) const;
  void emit(std::vector<Token>& tokens, std::size_t start, std::size_t end, std::uint32_t stack);
  void emit_match(std::vector<Token>& tokens, const Scopes& base, const Region& region,
                  const std::vector<Capture>& captures);

  const SyntaxSet& set_;
  ScopeId root_scope_;
  ParseState state_;
  std::unordered_map<std::string, std::unique_ptr<CompiledRegex>> variants_;
  MatchMemory memory_;
  std::unordered_map<OfferKey, std::unique_ptr<Offer>, OfferKeyHash> offers_;
  std::vector<std::unique_ptr<Level>> levels_;
  StackTable stacks_;
  Scopes stack_;  // the full stack of the current frames
  std::uint32_t stack_id_ = 0;
  Scopes scratch_;
  std::vector<Frame> next_;   // the frames being built by a match, swapped in
  std::vector<Frame> saved_;  // the frames before the current line, for an error
  std::vector<std::vector<Frame>> seen_;  // stacks reached without consuming, at seen_column_
  std::size_t seen_column_ = 0;
  std::string_view line_;
};

}  // namespace highlight::engine
