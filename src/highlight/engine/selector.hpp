// Scope selectors: parsed once into a tree, then matched and ranked against scope stacks.
//
// A scope stack is given outermost first (index 0 is the grammar's top-level scope) as a
// `std::span<const std::string_view>`.
//
// Syntax, loosest binding first:
//   selector := union ("," union)*        empty alternatives are dropped
//   union    := diff ("|" diff)*
//   diff     := inter ("-" inter)*        `A - B`: A matches and B matches nowhere in the stack
//   inter    := unary ("&" unary)*
//   unary    := "-" unary | "(" selector ")" | path
//   path     := name (blank name)*        each name matches a different scope, in order, gaps allowed
// A name matches a scope whose leading dot-separated labels it equals ("string" matches
// "string.quoted" but not "strings"). `-` is an operator only where a term may start; inside a name
// it is a letter ("meta.function-call"). The injection prefixes "L:", "R:" and "B:" are accepted and
// ignored. A group cannot be a step of a path. A selector that is wholly empty matches every stack.
//
// Ranking (the TextMate rules, compared exactly rather than by a weighted sum): a match is the list
// of (depth, labels) of its matched path elements, deepest first, where depth is the scope's index in
// the stack and labels the number of labels of the selector name; lists compare lexicographically,
// so the deeper match wins, then the one naming more labels of that scope, then the next element
// outward, and a list beats its own prefix. A path takes for each name, from the last, the deepest
// scope it can match further out than the previous one, which is the best-ranked assignment.
// `A, B` and `A | B` rank as their best matching alternative, `A & B` as the better of the two,
// `A - B` as A, `( A )` as A; a bare negation and the empty selector rank lowest (an empty list).
#pragma once

#include <compare>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace highlight::engine {

using ScopeStack = std::span<const std::string_view>;

struct ScoreStep {
  std::uint32_t depth = 0;
  std::uint32_t labels = 0;

  auto operator<=>(const ScoreStep&) const = default;
};

// Greater is better; an empty score is the lowest rank a match can have.
struct Score {
  std::vector<ScoreStep> steps;

  auto operator<=>(const Score&) const = default;
  bool operator==(const Score&) const = default;
};

struct SelectorName {
  std::string text;
  std::uint32_t labels = 0;
};

enum class SelectorKind : std::uint8_t {
  everything,  // the empty selector
  path,        // `names`
  any_of,      // `,` or `|`: operands
  all_of,      // `&`: operands
  except,      // operands[0] unless one of operands[1..] matches
  negate,      // operands[0] must not match
};

struct SelectorNode {
  SelectorKind kind = SelectorKind::everything;
  std::vector<SelectorName> names;
  std::vector<SelectorNode> operands;
};

struct Selector {
  SelectorNode root;

  // The rank of the best match, or nothing when the selector does not match the stack.
  std::optional<Score> match(ScopeStack stack) const;
  bool matches(ScopeStack stack) const;
};

// Errors name the byte offset in `text` where parsing failed.
std::expected<Selector, std::string> parse_selector(std::string_view text);

// Whether a selector name (dotted labels) matches a scope name: its labels lead the scope's.
bool name_matches(std::string_view name, std::string_view scope);

}  // namespace highlight::engine
