// Reading grammars: load errors, and the compact form reading back what was written.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine_support.hpp"
#include "highlight/engine/grammar_codec.hpp"

namespace highlight::engine {
namespace {

// Each YAML breaks one loading rule named by its label, and load_grammar_yaml must return an error
// for each rather than a grammar.
TEST(GrammarLoad, FaultsAreReported) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"no scope", "contexts:\n  main: []\n"},
      {"no main", "scope: s\ncontexts:\n  other: []\n"},
      {"unknown context", "scope: s\ncontexts:\n  main:\n    - include: nope\n"},
      {"bad regex", "scope: s\ncontexts:\n  main:\n    - match: '('\n"},
      {"meta after match", "scope: s\ncontexts:\n  main:\n    - match: a\n    - meta_scope: m\n"},
      {"embed without escape", "scope: s\ncontexts:\n  main:\n    - match: a\n      embed: main\n"},
      {"push and set", "scope: s\ncontexts:\n  main:\n    - match: a\n      push: main\n      set: main\n"},
      {"branch", "scope: s\ncontexts:\n  main:\n    - match: a\n      branch_point: b\n      branch: [main]\n"},
  };
  for (const auto& [what, yaml] : cases) {
    // A fresh table per case keeps scopes added by one attempt out of the next.
    ScopeTable scopes;
    EXPECT_FALSE(load_grammar_yaml(yaml, "x.sublime-syntax", scopes)) << what;
  }
}

// Each grammar loads on its own, and only building the set resolves "scope:b#x". Grammar b has no
// context x, so make_set throws runtime_error.
TEST(GrammarLoad, UnresolvedReferenceBetweenGrammarsFailsTheSet) {
  EXPECT_THROW(testing::make_set({{"a.sublime-syntax",
                                   "scope: a\ncontexts:\n  main:\n    - include: scope:b#x\n"},
                                  {"b.sublime-syntax", "scope: b\ncontexts:\n  main: []\n"}}),
               std::runtime_error);
}

// The grammar uses variables, captures, a push of a named and an inline context, with_prototype,
// embed with escape captures and clear_scopes, so the round trip covers those fields.
TEST(GrammarLoad, CompactFormReadsBackTheSameGrammar) {
  ScopeTable scopes;
  auto g = load_grammar_yaml(R"(
name: Tee
scope: source.t
file_extensions: [t, tt]
first_line_match: '^#!t'
hidden: true
variables: {id: '[a-z]+'}
contexts:
  prototype:
    - match: '#.*'
      scope: comment
  main:
    - match: '({{id}})(\()'
      captures: {1: entity.name, 2: punctuation}
      push: [args, [{match: x, pop: 2}]]
      with_prototype: [{match: '!', scope: bang}]
    - match: '<'
      embed: scope:source.t#args
      embed_scope: meta.embedded
      escape: '>'
      escape_captures: {0: punctuation}
  args:
    - meta_scope: meta.args
    - clear_scopes: 1
    - include: main
)",
                             "tee.sublime-syntax", scopes);
  ASSERT_TRUE(g) << g.error();
  // Re-encoding the decoded grammar must give the same bytes as the first encoding, so anything
  // the codec drops or alters shows as a mismatch.
  const Grammar back = decode_grammar(encode_grammar(*g));
  EXPECT_EQ(encode_grammar(back), encode_grammar(*g));
  EXPECT_EQ(back.name, "Tee");
  EXPECT_EQ(back.file_extensions, (std::vector<std::string>{"t", "tt"}));
  EXPECT_TRUE(back.hidden);
  // The {{id}} variable is expanded at load, so the rule is found by its substituted regex. Its
  // two push targets and its with_prototype index must survive the codec.
  const auto call = std::find_if(back.rules.begin(), back.rules.end(),
                                 [](const MatchRule& m) { return m.regex == "([a-z]+)(\\()"; });
  ASSERT_NE(call, back.rules.end());
  EXPECT_EQ(call->targets.size(), 2u);
  EXPECT_NE(call->with_prototype, NO_INDEX);
  EXPECT_EQ(decode_scopes(encode_scopes(scopes)).names, scopes.names);
  // Twenty bytes of an encoding must make decode_grammar throw logic_error, not return a partial
  // grammar.
  EXPECT_THROW(decode_grammar(encode_grammar(*g).substr(0, 20)), std::logic_error);
}

}  // namespace
}  // namespace highlight::engine
