// Running one syntax-test file.
#include "syntax_test_runner.hpp"

#include "highlight/engine/parser.hpp"
#include "highlight/engine/selector.hpp"
#include "text/utf8.hpp"

namespace highlight::engine {

namespace {

// Read from the first line of a test file. It holds the comment token before the marker, any text
// after the closing quote that ends each assertion, and the grammar's file name without folders.
struct Header {
  std::string token;
  std::string end_token;
  std::string grammar_file;
};

// Only blanks and tabs are cut at the front. At the back, carriage returns and line feeds go too,
// so a CRLF header line trims cleanly.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) {
    s.remove_suffix(1);
  }
  return s;
}

bool parse_header(std::string_view line, Header& h) {
  const auto at = line.find("SYNTAX TEST");
  if (at == std::string_view::npos) return false;
  // Example: `# SYNTAX TEST "Packages/Pebble/pebble.sublime-syntax"` gives token "#", grammar_file
  // "pebble.sublime-syntax" and an empty end_token. A line with nothing before the marker is
  // rejected.
  h.token = std::string(trim(line.substr(0, at)));
  const auto open = line.find('"', at);
  if (h.token.empty() || open == std::string_view::npos) return false;
  const auto close = line.find('"', open + 1);
  if (close == std::string_view::npos) return false;
  const std::string_view path = line.substr(open + 1, close - open - 1);
  const auto slash = path.rfind('/');
  h.grammar_file = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
  h.end_token = std::string(trim(line.substr(close + 1)));
  return true;
}

// Each line keeps its line feed. A last line without one is kept as it is, and empty content gives
// no lines.
std::vector<std::string_view> split_lines(std::string_view content) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < content.size()) {
    const auto lf = content.find('\n', start);
    const std::size_t end = lf == std::string_view::npos ? content.size() : lf + 1;
    lines.push_back(content.substr(start, end - start));
    start = end;
  }
  return lines;
}

struct Assertion {
  // These are inclusive character columns of the source line above, not byte offsets.
  std::size_t first_column = 0;
  std::size_t last_column = 0;
  std::string selector;
};

// An assertion line: blanks, the comment token, blanks, then carets or "<-", then a selector.
bool parse_assertion(std::string_view line, const Header& h, Assertion& a) {
  std::string_view rest = line;
  while (!rest.empty() && rest.back() == '\n') rest.remove_suffix(1);
  std::size_t indent = 0;
  while (indent < rest.size() && (rest[indent] == ' ' || rest[indent] == '\t')) ++indent;
  // After the token, spaces are skipped but tabs are not.
  if (rest.substr(indent, h.token.size()) != h.token) return false;
  std::size_t i = indent + h.token.size();
  while (i < rest.size() && rest[i] == ' ') ++i;
  std::string_view tail;
  if (rest.substr(i, 2) == "<-") {
    // For "<-", the asserted column is that of the comment token itself, counted in characters of
    // the indent.
    a.first_column = a.last_column = text::char_count(rest.substr(0, indent));
    tail = rest.substr(i + 2);
  } else if (i < rest.size() && rest[i] == '^') {
    const std::size_t first = i;
    while (i < rest.size() && rest[i] == '^') ++i;
    // Example: "#^^ keyword" gives first_column 1 and last_column 2. Carets are single bytes, so
    // their count adds directly to the first one's character column.
    a.first_column = text::char_count(rest.substr(0, first));
    a.last_column = a.first_column + (i - first) - 1;
    tail = rest.substr(i);
  } else {
    return false;
  }
  tail = trim(tail);
  // A block-comment closer after the selector is not part of it, and the blanks before the closer
  // are trimmed too.
  if (!h.end_token.empty() && tail.ends_with(h.end_token)) {
    tail = trim(tail.substr(0, tail.size() - h.end_token.size()));
  }
  a.selector = std::string(tail);
  return true;
}

std::string describe(const SyntaxSet& set, const Scopes& stack) {
  std::string out;
  for (ScopeId id : stack) {
    if (!out.empty()) out += ' ';
    out += set.scope_name(id);
  }
  return out;
}

}  // namespace

SyntaxTestResult run_syntax_test(const SyntaxSet& set, std::string_view content) {
  SyntaxTestResult result;
  const auto lines = split_lines(content);
  Header h;
  if (lines.empty() || !parse_header(lines[0], h)) {
    result.failures.push_back({1, 0, "", "first line is not <token> SYNTAX TEST \"<grammar>\""});
    return result;
  }
  const auto grammar = set.find_by_file(h.grammar_file);
  if (!grammar) {
    result.failures.push_back({1, 0, "", "no grammar file " + h.grammar_file});
    return result;
  }
  Parser parser(set, *grammar);
  std::vector<Token> tokens;
  // The stack of each column of the last source line, its line feed included.
  std::vector<std::uint32_t> columns;
  std::vector<std::string> line_errors;
  std::string error;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    std::string line(lines[n]);
    // A last line without a line feed gets one, so every parsed line ends the same way and the
    // line feed has its own column.
    if (line.empty() || line.back() != '\n') line += '\n';
    Assertion a;
    const bool is_assertion = n > 0 && parse_assertion(line, h, a);
    if (is_assertion) {
      ++result.assertions;
      auto selector = parse_selector(a.selector);
      // If the engine failed on the source line above, each assertion under it reports that error
      // instead of being checked.
      if (!error.empty() || !selector) {
        result.failures.push_back({n + 1, a.first_column, a.selector,
                                   error.empty() ? "bad selector: " + selector.error() : error});
      } else {
        // Stops at the first failing column, so one assertion adds at most one failure.
        for (std::size_t c = a.first_column; c <= a.last_column; ++c) {
          if (c >= columns.size()) {
            result.failures.push_back({n + 1, c, a.selector, "column past the end of the line"});
            break;
          }
          // Each column stores the stack handle of the token covering it. The parser turns that
          // handle back into scope ids, and the selector matches their names.
          const Scopes& stack = parser.stack(columns[c]);
          std::vector<std::string_view> names;
          for (ScopeId id : stack) names.push_back(set.scope_name(id));
          if (!selector->matches(names)) {
            result.failures.push_back({n + 1, c, a.selector, describe(set, stack)});
            break;
          }
        }
      }
    }
    // Assertion lines are highlighted too, since they are comments of the language.
    auto parsed = parser.parse_line(line, tokens);
    // Assertion lines leave columns untouched, so consecutive assertion lines all check the same
    // source line.
    if (is_assertion) continue;
    columns.clear();
    error.clear();
    if (!parsed) {
      error = "engine error on the line: " + parsed.error();
      continue;
    }
    // Byte ranges become character columns: a token spanning "ä" covers two bytes but adds one
    // entry.
    for (const Token& t : tokens) {
      const std::size_t chars = text::char_count(std::string_view(line).substr(t.start, t.end - t.start));
      columns.insert(columns.end(), chars, t.stack);
    }
  }
  return result;
}

}  // namespace highlight::engine
