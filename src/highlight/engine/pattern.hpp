// Text operations on regex patterns: back-references to the pushing match, and the \G anchor.
#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace highlight::engine {

// True when the pattern holds \1 ... \9 (an escaped backslash does not count).
bool has_backrefs(std::string_view pattern);

// The pattern with each \N replaced by captures[N] escaped for a regex; a group that is missing
// or did not take part gives empty text.
std::string substitute_backrefs(std::string_view pattern, const std::vector<std::string>& captures);

// True when the pattern holds \G, whose meaning depends on where a search starts.
bool has_search_anchor(std::string_view pattern);

// Where a match of a pattern can start: a byte in `first`, and with `word_start` only where the
// byte before is not an ASCII word character. A superset of the truth, used to skip ahead.
struct StartFilter {
  std::array<bool, 256> first{};
  bool word_start = false;
};

// The filter of a pattern, or nothing when the pattern can match empty text or uses syntax the
// analysis does not follow (case folding, extended mode, conditionals, calls).
std::optional<StartFilter> start_filter(std::string_view pattern);

// The alternatives of a pattern that is nothing but literal ASCII text ("\\}", "==|!=|<"), in
// order; nothing for any other pattern. Such a pattern matches, at the leftmost place where
// one of them does, the first of them that does there.
std::optional<std::vector<std::string>> literal_alternatives(std::string_view pattern);

// The pattern with each group that is a list of words (and the whole pattern, if it is one)
// rewritten to share the words' prefixes: the same matches, found with fewer tries. Patterns
// with inline options come back unchanged.
std::string factor_word_lists(std::string_view pattern);

// Sets of bytes of which a line must hold one each for the pattern to match anywhere in it (in
// the text of the match or in what its look-arounds see); empty when nothing is known. Like the
// start filter, a superset of the truth.
std::vector<std::bitset<256>> required_bytes(std::string_view pattern);

}  // namespace highlight::engine
