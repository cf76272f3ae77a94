// The matching loop and scope assembly, on small inline grammars.
#include <gtest/gtest.h>

#include "engine_support.hpp"

namespace highlight::engine {
namespace {

using testing::make_set;
using testing::parse_lines;

// Builds a set holding one grammar with scope source.t; `contexts` is pasted under "contexts:" and
// so must be indented two spaces, and `extra` adds top-level keys such as variables or version
// ahead of it.
SyntaxSet one(const std::string& contexts, const std::string& extra = "") {
  return make_set({{"t.sublime-syntax", "scope: source.t\n" + extra + "contexts:\n" + contexts}});
}

using Lines = std::vector<std::string>;

TEST(Parser, StringWithInterpolationAssemblesScopesAsDocumented) {
  const auto set = one(R"(
  main:
    - match: '"'
      scope: punctuation.definition.string.begin
      push: dq
  dq:
    - meta_scope: string.quoted.double
    - meta_content_scope: meta.string-body
    - match: '\$\{'
      scope: punctuation.section.interpolation.begin
      push: interp
    - match: '"'
      scope: punctuation.definition.string.end
      pop: 1
  interp:
    - clear_scopes: 2
    - meta_scope: meta.interpolation
    - match: '\}'
      scope: punctuation.section.interpolation.end
      pop: 1
)");
  EXPECT_EQ(parse_lines(set, {"\"a${b}c\"\n"}),
            Lines{"\"=source.t string.quoted.double punctuation.definition.string.begin | "
                  "a=source.t string.quoted.double meta.string-body | "
                  "${=source.t meta.interpolation punctuation.section.interpolation.begin | "
                  "b=source.t meta.interpolation | "
                  "}=source.t meta.interpolation punctuation.section.interpolation.end | "
                  "c=source.t string.quoted.double meta.string-body | "
                  "\"=source.t string.quoted.double punctuation.definition.string.end | "
                  "\\n=source.t"});
}

// On "xbab", only 'b+' matches at offset 1, so the leftmost match beats list order. At offset 2,
// 'ab' and 'a' both start there, and the earlier rule 'ab' wins; 'b+' is listed first but could
// only match at offset 3.
TEST(Parser, LeftmostMatchWinsAndTiesGoToTheEarlierRule) {
  const auto set = one(R"(
  main:
    - match: 'b+'
      scope: late
    - match: 'ab'
      scope: first
    - match: 'a'
      scope: second
)");
  EXPECT_EQ(parse_lines(set, {"xbab"}), Lines{"x=source.t | b=source.t late | ab=source.t first"});
}

TEST(Parser, StateCarriesOverLines) {
  const auto set = one(R"(
  main:
    - match: '/\*'
      push: comment
  comment:
    - meta_scope: comment.block
    - match: '\*/'
      pop: true
)");
  EXPECT_EQ(parse_lines(set, {"a /* b\n", "c */ d\n"}),
            (Lines{"a =source.t | /* b\\n=source.t comment.block",
                   "c */=source.t comment.block |  d\\n=source.t"}));
}

// push: [body, name] leaves name on top, so it runs first and the body frame lies beneath it. "fn"
// takes name's meta_scope. The name token that does set: params keeps meta.name but does not yet
// get meta.params. The pop tokens ")" and ";" lose each popped frame's content scope, so ";" is
// plain source.t.
TEST(Parser, PushListRunsTheLastFirstAndSetReplaces) {
  const auto set = one(R"(
  main:
    - match: '\bfn\b'
      scope: keyword
      push: [body, name]
  name:
    - meta_scope: meta.name
    - match: '\w+'
      scope: entity.name
      set: params
  params:
    - meta_content_scope: meta.params
    - match: '\)'
      pop: true
  body:
    - meta_content_scope: meta.body
    - match: ';'
      pop: true
)");
  EXPECT_EQ(parse_lines(set, {"fn f(x);"}),
            Lines{"fn=source.t meta.name keyword | "
                  " =source.t meta.body meta.name | "
                  "f=source.t meta.body meta.name entity.name | "
                  "(x=source.t meta.body meta.params | "
                  ")=source.t meta.body | ;=source.t"});
}

// Group 1 spans "f(" and contains groups 2 and 3, so its scope sits beneath theirs on both tokens.
// Group 5 does not exist in the pattern; the expectation shows it is ignored rather than failing.
TEST(Parser, CapturesNestByStartThenLength) {
  const auto set = one(R"(
  main:
    - match: '((\w+)(\())'
      scope: meta.call
      captures:
        1: outer
        2: variable.function
        3: punctuation
        5: missing
)");
  EXPECT_EQ(parse_lines(set, {"f("}),
            Lines{"f=source.t meta.call outer variable.function | (=source.t meta.call outer punctuation"});
}

// '(a)\1' in main is an ordinary back reference and matches "aa". In heredoc, '^\1$' uses the text
// captured by the push, and the "." is taken literally: "EXT" does not end it. "E.T x" does not
// end it either, because of the "$".
TEST(Parser, BackReferencesReachThePushedFrame) {
  const auto set = one(R"(
  main:
    - match: '<<([A-Z.]+)$'
      scope: begin
      push: heredoc
    - match: '(a)\1'
      scope: own
  heredoc:
    - meta_content_scope: string
    - match: '^\1$'
      scope: end
      pop: true
)");
  EXPECT_EQ(parse_lines(set, {"aa <<E.T\n", "E.T x\n", "EXT\n", "E.T\n"}),
            (Lines{"aa=source.t own |  =source.t | <<E.T=source.t begin | \\n=source.t string",
                   "E.T x\\n=source.t string", "EXT\\n=source.t string",
                   "E.T=source.t end | \\n=source.t"}));
}

// The guest's string is still open when "</x>" comes, yet the escape pops the whole embed.
// escape_captures scopes the closing tag, and guest tokens carry embed_scope followed by the
// guest's own scope.
TEST(Parser, EmbedEndsAtTheEscapeWhateverTheGuestDoes) {
  const auto set = make_set({{"host.sublime-syntax", R"(
scope: source.host
contexts:
  main:
    - match: '<(\w+)>'
      scope: tag
      embed: scope:source.guest
      embed_scope: meta.embedded
      escape: '</\1>'
      escape_captures:
        0: tag.end
)"},
                             {"guest.sublime-syntax", R"(
scope: source.guest
contexts:
  main:
    - match: '"'
      push: string
  string:
    - meta_scope: string
    - match: '"'
      pop: true
)"}});
  EXPECT_EQ(parse_lines(set, {"<x>a\"b</x>c"}),
            Lines{"<x>=source.host tag | a=source.host meta.embedded source.guest | "
                  "\"b=source.host meta.embedded source.guest string | </x>=source.host tag.end | "
                  "c=source.host"});
}

// The same host under the default version and under "version: 2". Under the default, embedded text
// also gets source.guest, and the set token "a" keeps first's content scope beside second's
// meta_scope. Under version 2, neither happens, and "a>" merges into one token scoped "two".
TEST(Parser, VersionsDifferOnEmbedScopeAndSetText) {
  const std::string host = R"(
scope: source.host
contexts:
  main:
    - match: '/'
      embed: scope:source.guest
      embed_scope: meta.embedded
      escape: '/'
    - match: '<'
      push: first
  first:
    - meta_content_scope: content
    - match: 'a'
      set: second
  second:
    - clear_scopes: 1
    - meta_scope: two
    - match: '>'
      pop: true
)";
  // The guest has no rules, so everything between the slashes is left unmatched inside the embed.
  const std::string guest = "scope: source.guest\ncontexts:\n  main: []\n";
  const auto v1 = make_set({{"host.sublime-syntax", host}, {"guest.sublime-syntax", guest}});
  const auto v2 = make_set({{"host.sublime-syntax", "version: 2\n" + host}, {"guest.sublime-syntax", guest}});
  EXPECT_EQ(parse_lines(v1, {"/x/<a>"}),
            Lines{"/=source.host | x=source.host meta.embedded source.guest | /<=source.host | "
                  "a=source.host content two | >=two"});
  EXPECT_EQ(parse_lines(v2, {"/x/<a>"}),
            Lines{"/=source.host | x=source.host meta.embedded | /<=source.host | a>=two"});
}

// The first "w" matches through include of the guest's words and carries only the host scope.
// Pushing the guest's main by scope adds source.guest, and the guest's ']' pops back to the host.
TEST(Parser, AnotherGrammarsMainBringsItsScope) {
  const auto set = make_set({{"host.sublime-syntax", R"(
scope: source.host
contexts:
  main:
    - match: '\['
      push: scope:source.guest
    - include: scope:source.guest#words
)"},
                             {"guest.sublime-syntax", R"(
scope: source.guest
contexts:
  main:
    - match: '\]'
      pop: true
    - include: words
  words:
    - match: 'w'
      scope: word
)"}});
  EXPECT_EQ(parse_lines(set, {"w[w]"}),
            Lines{"w=source.host word | [=source.host | w=source.host source.guest word | "
                  "]=source.host"});
}

// The prototype's '#' reaches group, which is pushed from main. Inside comment, the second '#'
// takes comment's own inner rule rather than nesting another comment. comment pops at '$', so line
// two starts in group, and in raw the '#' stays plain.
TEST(Parser, PrototypeAppliesExceptWhereExcluded) {
  const auto set = one(R"(
  prototype:
    - match: '#'
      push: comment
  main:
    - match: '\('
      push: group
    - match: '\['
      push: raw
  group:
    - meta_scope: group
    - match: '\)'
      pop: true
  raw:
    - meta_include_prototype: false
    - meta_scope: raw
    - match: '\]'
      pop: true
  comment:
    - meta_scope: comment
    - match: '#'
      scope: inner
    - match: '$'
      pop: true
)");
  EXPECT_EQ(parse_lines(set, {"(#x#", ")[#]"}),
            (Lines{"(=source.t group | #x=source.t group comment | #=source.t group comment inner",
                   ")=source.t group | [#]=source.t raw"}));
}

// "!" gets bang in inner and in deeper, which inner pushed, but not in main before "<" or after
// ">".
TEST(Parser, WithPrototypeReachesEveryPushedFrame) {
  const auto set = one(R"(
  main:
    - match: '<'
      push: inner
      with_prototype:
        - match: '!'
          scope: bang
  inner:
    - match: '\('
      push: deeper
    - match: '>'
      pop: true
  deeper:
    - match: '\)'
      pop: true
)");
  EXPECT_EQ(parse_lines(set, {"!<(!)!>!"}),
            Lines{"!<(=source.t | !=source.t bang | )=source.t | !=source.t bang | >!=source.t"});
}

// clear_scopes: true drops source.t and outer from every token of the bare frame, including its
// push token "x" and its pop token "y".
TEST(Parser, ClearScopesTrueHidesEverything) {
  const auto set = one(R"(
  main:
    - meta_content_scope: outer
    - match: 'x'
      push: bare
  bare:
    - clear_scopes: true
    - meta_scope: only
    - match: 'y'
      pop: true
)");
  EXPECT_EQ(parse_lines(set, {"axbyc"})[0],
            "a=source.t outer | xby=only | c=source.t outer");
}

// {{word}} expands through {{letter}} to '[a-z]+'. A reference to an undefined variable, or a
// cycle between two variables, throws at load time.
TEST(Parser, VariablesNestAndUnknownOnesFailToLoad) {
  const auto set = one(R"(
  main:
    - match: '{{word}}'
      scope: w
)",
                       "variables:\n  letter: '[a-z]'\n  word: '{{letter}}+'\n");
  EXPECT_EQ(parse_lines(set, {"ab1"}), Lines{"ab=source.t w | 1=source.t"});
  EXPECT_THROW(one("  main:\n    - match: '{{nope}}'\n"), std::runtime_error);
  EXPECT_THROW(one("  main:\n    - match: '{{a}}'\n", "variables:\n  a: '{{b}}'\n  b: '{{a}}'\n"),
               std::runtime_error);
}

// In main, the lookahead at "x" pushes look, where another empty lookahead would pop without
// moving. The expectation shows that pop is passed over and 'x' matches instead, and that main's
// empty '' rule never yields a token. A grammar whose empty match keeps pushing main gives an
// error line rather than looping.
TEST(Parser, EmptyMatchesCannotLoop) {
  const auto set = one(R"(
  main:
    - match: '(?=x)'
      push: look
    - match: ''
      scope: never
  look:
    - match: '(?=x)'
      pop: true
    - match: 'x'
      scope: ex
      pop: true
)");
  EXPECT_EQ(parse_lines(set, {"axb"}), Lines{"a=source.t | x=source.t ex | b=source.t"});
  const auto recursive = one(R"(
  main:
    - match: ''
      push: main
)");
  EXPECT_EQ(parse_lines(recursive, {"ab"}).front().substr(0, 6), "error:");
}

TEST(Parser, BoundsMakeLineErrorsAndKeepTheState) {
  const auto set = one(R"(
  main:
    - match: '"'
      push: s
    - match: '(a|aa)+b'
      scope: slow
  s:
    - meta_scope: str
    - match: '"'
      pop: true
)");
  const std::string long_line(MAX_LINE_BYTES + 1, 'x');
  const std::string backtracking = std::string(40, 'a') + "cb";
  const auto out = parse_lines(set, {backtracking, "\"", long_line, "\xff", "\""});
  EXPECT_EQ(out[0].substr(0, 6), "error:");
  EXPECT_EQ(out[2].substr(0, 6), "error:");
  EXPECT_EQ(out[3].substr(0, 6), "error:");
  EXPECT_EQ(out[4], "\"=source.t str");
}

// Both parsers sit in doc after the first line, but the states differ because the captured "A" and
// "B" are part of them. Once each pops on its own terminator, the states compare equal.
TEST(Parser, StateIsAComparableValue) {
  const auto set = one(R"(
  main:
    - match: '<<(\w+)'
      push: doc
  doc:
    - match: '^\1$'
      pop: true
)");
  Parser a(set, 0);
  Parser b(set, 0);
  std::vector<Token> tokens;
  ASSERT_TRUE(a.parse_line("<<A\n", tokens));
  ASSERT_TRUE(b.parse_line("<<B\n", tokens));
  EXPECT_FALSE(a.state() == b.state());
  ASSERT_TRUE(b.parse_line("B\n", tokens));
  ASSERT_TRUE(a.parse_line("A\n", tokens));
  EXPECT_TRUE(a.state() == b.state());
}

}  // namespace
}  // namespace highlight::engine
