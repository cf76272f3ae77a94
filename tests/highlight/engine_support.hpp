// Helpers for engine tests: grammar sets from inline YAML, and parsed lines as readable text.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "highlight/engine/grammar_yaml.hpp"
#include "highlight/engine/parser.hpp"
#include "highlight/engine/syntax_set.hpp"

namespace highlight::engine::testing {

// Grammars as (file name, YAML); a fault in them fails the test that builds the set.
inline SyntaxSet make_set(const std::vector<std::pair<std::string, std::string>>& files) {
  ScopeTable scopes;
  std::vector<Grammar> grammars;
  for (const auto& [file, yaml] : files) {
    auto g = load_grammar_yaml(yaml, file, scopes);
    if (!g) throw std::runtime_error(g.error());
    grammars.push_back(std::move(*g));
  }
  auto set = SyntaxSet::from_grammars(std::move(grammars), std::move(scopes));
  if (!set) throw std::runtime_error(set.error());
  return std::move(*set);
}

inline std::string stack_text(const SyntaxSet& set, const Scopes& stack) {
  std::string out;
  for (ScopeId id : stack) {
    if (!out.empty()) out += ' ';
    out += set.scope_name(id);
  }
  return out;
}

// Each line parsed in turn; each token written as `text=stack`, tokens joined by " | ". A line
// with an engine error reads "error: ...".
inline std::vector<std::string> parse_lines(const SyntaxSet& set, const std::vector<std::string>& lines,
                                            std::size_t grammar = 0) {
  Parser parser(set, grammar);
  std::vector<std::string> out;
  std::vector<Token> tokens;
  for (const auto& line : lines) {
    auto r = parser.parse_line(line, tokens);
    if (!r) {
      out.push_back("error: " + r.error());
      continue;
    }
    std::string s;
    for (const Token& t : tokens) {
      if (!s.empty()) s += " | ";
      std::string piece = line.substr(t.start, t.end - t.start);
      if (!piece.empty() && piece.back() == '\n') piece.replace(piece.size() - 1, 1, "\\n");
      s += piece + "=" + stack_text(set, parser.stack(t.stack));
    }
    out.push_back(s);
  }
  return out;
}

}  // namespace highlight::engine::testing
