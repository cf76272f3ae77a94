// Parsing scope selectors into a tree, and matching and ranking the tree against a scope stack.
#include "highlight/engine/selector.hpp"

#include <algorithm>
#include <utility>

namespace highlight::engine {
namespace {

enum class Token : std::uint8_t { name, comma, pipe, amp, minus, open, close, end };

// Token kinds of the selector lexer; only `name` carries text, and that text is held in `name_`
// until the next advance.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// `-` is deliberately absent, so "meta.function-call" reads as one name. A `-` is only taken as an
// operator when a token starts with it.
bool ends_name(char c) {
  return is_blank(c) || c == ',' || c == '|' || c == '&' || c == '(' || c == ')';
}

// The second ranking key, counted from the dots: "string.quoted" has one dot, so 2 labels.
std::uint32_t label_count(std::string_view name) {
  return static_cast<std::uint32_t>(std::count(name.begin(), name.end(), '.') + 1);
}

// Recursive descent with one token of lookahead. `token_` always holds the current token, and each
// parse method leaves it on the first token it did not consume. Failures store their message in
// `error_` through fail and travel upward as false or nullopt.
class Parser {
 public:
  // Reads the first token so that parse can start from it.
  explicit Parser(std::string_view text) : text_(text) { advance(); }

  // A `)` at the top level stops parse_list, so it is caught here. Text that is empty or only
  // commas yields no alternatives and leaves the root at kind everything. A single alternative
  // becomes the root itself, with no any_of wrapper.
  std::expected<Selector, std::string> parse() {
    std::vector<SelectorNode> alternatives;
    if (!parse_list(alternatives)) return std::unexpected(error_);
    if (token_ != Token::end) return fail("unmatched ')'");
    Selector selector;
    if (alternatives.size() == 1) selector.root = std::move(alternatives.front());
    else if (!alternatives.empty()) selector.root = group(SelectorKind::any_of, std::move(alternatives));
    return selector;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  // The offset fail reports, so an error points at the start of the offending token.
  std::size_t token_start_ = 0;
  Token token_ = Token::end;
  std::string_view name_;
  std::string error_;

  // Reads the next token into `token_`. A `-` where a term may start is the operator.
  void advance() {
    while (pos_ < text_.size() && is_blank(text_[pos_])) ++pos_;
    // Injection-side prefixes matter only for injections; for matching they are ignored.
    if (pos_ + 1 < text_.size() && text_[pos_ + 1] == ':' &&
        (text_[pos_] == 'L' || text_[pos_] == 'R' || text_[pos_] == 'B')) {
      // Skips the letter and the colon: "L:source.js" goes on at "source.js". This happens only
      // where a token starts, never inside a name.
      pos_ += 2;
      while (pos_ < text_.size() && is_blank(text_[pos_])) ++pos_;
    }
    token_start_ = pos_;
    if (pos_ == text_.size()) {
      token_ = Token::end;
      return;
    }
    const char c = text_[pos_];
    // Checked before names, so a `-` at a token start is always the minus operator.
    const std::pair<char, Token> singles[] = {{',', Token::comma}, {'|', Token::pipe}, {'&', Token::amp},
                                              {'-', Token::minus}, {'(', Token::open}, {')', Token::close}};
    for (auto [ch, token] : singles) {
      if (c == ch) {
        ++pos_;
        token_ = token;
        return;
      }
    }
    while (pos_ < text_.size() && !ends_name(text_[pos_])) ++pos_;
    token_ = Token::name;
    name_ = text_.substr(token_start_, pos_ - token_start_);
  }

  // Quotes the whole selector with the offset, for example "scope selector \"a (b)\": a group
  // cannot be part of a path at offset 2".
  std::unexpected<std::string> fail(std::string_view what) {
    error_ = "scope selector \"" + std::string(text_) + "\": " + std::string(what) + " at offset " +
             std::to_string(token_start_);
    return std::unexpected(error_);
  }

  static SelectorNode group(SelectorKind kind, std::vector<SelectorNode> operands) {
    SelectorNode node;
    node.kind = kind;
    node.operands = std::move(operands);
    return node;
  }

  // Comma-separated alternatives up to `)` or the end; empty alternatives are dropped.
  bool parse_list(std::vector<SelectorNode>& alternatives) {
    while (true) {
      if (token_ == Token::comma) {
        advance();
        continue;
      }
      if (token_ == Token::end || token_ == Token::close) return true;
      auto alternative = parse_union();
      if (!alternative) return false;
      alternatives.push_back(std::move(*alternative));
      if (token_ == Token::comma) {
        advance();
      } else if (token_ != Token::end && token_ != Token::close) {
        fail("a group cannot be part of a path");
        return false;
      }
    }
  }

  using Parsed = std::optional<SelectorNode>;

  Parsed fail_node(std::string_view what) {
    fail(what);
    return std::nullopt;
  }

  // One level of a binary operator: `next` operands joined by `op`.
  template <typename Next>
  Parsed parse_chain(Token op, SelectorKind kind, Next next) {
    // With a single operand, the operand is returned unwrapped, so "a" stays a path. "a - b - c"
    // becomes one except node with operands [a, b, c]: a matches unless b or c matches.
    Parsed first = (this->*next)();
    if (!first || token_ != op) return first;
    std::vector<SelectorNode> operands;
    operands.push_back(std::move(*first));
    while (token_ == op) {
      advance();
      Parsed operand = (this->*next)();
      if (!operand) return std::nullopt;
      operands.push_back(std::move(*operand));
    }
    return group(kind, std::move(operands));
  }

  // Binding, from loosest to tightest, is union, difference, intersection: "a & b - c | d" parses
  // as any_of(except(all_of(a, b), c), d).
  Parsed parse_union() { return parse_chain(Token::pipe, SelectorKind::any_of, &Parser::parse_diff); }
  Parsed parse_diff() { return parse_chain(Token::minus, SelectorKind::except, &Parser::parse_inter); }
  Parsed parse_inter() { return parse_chain(Token::amp, SelectorKind::all_of, &Parser::parse_unary); }

  // The prefix `-` recurses, so "- - a" nests two negations. "()" fails as an empty group,
  // although a wholly empty selector is accepted.
  Parsed parse_unary() {
    if (token_ == Token::minus) {
      advance();
      Parsed operand = parse_unary();
      if (!operand) return std::nullopt;
      std::vector<SelectorNode> operands;
      operands.push_back(std::move(*operand));
      return group(SelectorKind::negate, std::move(operands));
    }
    if (token_ == Token::open) {
      advance();
      std::vector<SelectorNode> alternatives;
      if (!parse_list(alternatives)) return std::nullopt;
      if (token_ != Token::close) return fail_node("missing ')'");
      if (alternatives.empty()) return fail_node("empty group");
      advance();
      if (alternatives.size() == 1) return std::move(alternatives.front());
      return group(SelectorKind::any_of, std::move(alternatives));
    }
    if (token_ != Token::name) return fail_node("expected a scope name");
    SelectorNode path;
    path.kind = SelectorKind::path;
    // Consecutive names build one path: "source.js string" holds two names.
    while (token_ == Token::name) {
      path.names.push_back(SelectorName{std::string(name_), label_count(name_)});
      advance();
    }
    return path;
  }
};

// Works from the last name to the first. Each name takes the deepest scope below `limit` that it
// matches, and the next name must match strictly further out. For [source, string] on [source.js,
// meta.block, string.quoted]: "string" matches index 2, so limit becomes 2; "source" then matches
// index 0. The steps are [(2,1),(0,1)]. The match fails as soon as any name finds no scope.
std::optional<Score> match_path(const std::vector<SelectorName>& names, ScopeStack stack) {
  Score score;
  std::size_t limit = stack.size();
  for (auto name = names.rbegin(); name != names.rend(); ++name) {
    std::size_t i = limit;
    while (i > 0 && !name_matches(name->text, stack[i - 1])) --i;
    if (i == 0) return std::nullopt;
    limit = i - 1;
    score.steps.push_back(ScoreStep{static_cast<std::uint32_t>(limit), name->labels});
  }
  return score;
}

std::optional<Score> match_node(const SelectorNode& node, ScopeStack stack) {
  switch (node.kind) {
    case SelectorKind::everything:
      return Score{};
    case SelectorKind::path:
      return match_path(node.names, stack);
    case SelectorKind::any_of:
    case SelectorKind::all_of: {
      const bool all = node.kind == SelectorKind::all_of;
      std::optional<Score> best;
      for (const SelectorNode& operand : node.operands) {
        std::optional<Score> score = match_node(operand, stack);
        if (!score) {
          if (all) return std::nullopt;
          continue;
        }
        // The strict `>` keeps the earlier operand on equal scores. all_of fails at its first
        // operand that does not match.
        if (!best || *score > *best) best = std::move(score);
      }
      return best;
    }
    case SelectorKind::except: {
      std::optional<Score> score = match_node(node.operands.front(), stack);
      if (!score) return std::nullopt;
      for (std::size_t i = 1; i < node.operands.size(); ++i) {
        if (match_node(node.operands[i], stack)) return std::nullopt;
      }
      return score;
    }
    // A negation that holds carries no path, so it ranks with the empty score.
    case SelectorKind::negate:
      if (match_node(node.operands.front(), stack)) return std::nullopt;
      return Score{};
  }
  // Reached only for a kind value outside the enumerators.
  return std::nullopt;
}

}  // namespace

// A label-boundary prefix test: "string" matches "string" and "string.quoted" but not "strings".
bool name_matches(std::string_view name, std::string_view scope) {
  return scope.starts_with(name) && (scope.size() == name.size() || scope[name.size()] == '.');
}

std::optional<Score> Selector::match(ScopeStack stack) const { return match_node(root, stack); }

bool Selector::matches(ScopeStack stack) const { return match(stack).has_value(); }

std::expected<Selector, std::string> parse_selector(std::string_view text) { return Parser(text).parse(); }

}  // namespace highlight::engine
