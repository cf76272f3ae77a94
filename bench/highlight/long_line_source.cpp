// The JavaScript generator draws from a fixed seed, so every run measures the same text. Its
// pieces mix what minifiers leave behind: one-letter names, nested function expressions,
// ternaries, string and regex literals, object literals and property chains.
#include "long_line_source.hpp"

#include <random>
#include <string_view>

namespace bench_highlight {
namespace {

// Appending in steps: g++ 12 warns wrongly about a literal added in front of a string.
template <class... Parts>
std::string cat(const Parts&... parts) {
  // The fold appends the parts left to right, each viewed as a string_view, so literals,
  // string_views and std::strings mix freely; any random draws inside the arguments happen before
  // cat runs, in the order the compiler evaluates arguments.
  std::string out;
  (out.append(std::string_view(parts)), ...);
  return out;
}

// Generates random minified JavaScript one top-level statement at a time; every choice draws from
// rng_, so successive statements differ while a fresh Js repeats the same sequence.
class Js {
 public:
  std::string statement() {
    // Six shapes with equal chance; depth bounds nesting, since each path from expression back to
    // expression lowers depth by one and depth 0 yields a single literal or name.
    switch (pick(6)) {
      case 0: return cat("var ", name(), "=", expression(2), ",", name(), "=", expression(1), ";");
      case 1: return cat("function ", name(), "(", params(), "){", body(2), "}");
      case 2: return cat("if(", condition(), "){", body(1), "}else ", name(), "=", expression(1), ";");
      case 3: return cat("for(var ", name(), "=0;", name(), "<", name(), ".length;", name(), "++)", call(1), ";");
      case 4: return cat(name(), ".prototype.", word(), "=function(", params(), "){", body(2), "};");
      default: return cat(name(), ".", word(), "({", object(1), "});");
    }
  }

 private:
  // Uniform in 0..n-1; n must be at least 1, and every caller passes a positive constant or array
  // size, so pick(2) used as a condition is true half the time.
  std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }

  std::string_view name() {
    static constexpr std::string_view names[] = {"e", "t", "n", "r", "i", "o", "a",
                                                 "s", "u", "l", "c", "f", "$", "_"};
    return names[pick(std::size(names))];
  }
  std::string_view word() {
    static constexpr std::string_view words[] = {"each", "attr", "nodeType", "prototype", "length", "push",
                                                 "call", "apply", "replace", "extend", "isFunction", "data"};
    return words[pick(std::size(words))];
  }
  // The two names may be the same letter.
  std::string params() { return pick(2) ? cat(name(), ",", name()) : std::string(name()); }
  std::string literal() {
    switch (pick(6)) {
      case 0: return std::to_string(pick(1000));
      case 1: return cat("\"", word(), "-", word(), "\"");
      // Gives a string like 'a\'each', so the escaped quote must not end the string.
      case 2: return cat("'a\\'", word(), "'");
      case 3: return "/^\\s+|\\s+$/g";
      case 4: return "!0";
      default: return "void 0";
    }
  }
  std::string call(int depth) {
    return cat(name(), ".", word(), "(", depth > 0 ? expression(depth - 1) : std::string(name()), ")");
  }
  std::string condition() { return cat(name(), "&&", name(), ".", word(), "===", literal()); }
  std::string object(int depth) {
    std::string out = cat(word(), ":", expression(depth));
    // Adds 0 to 2 more key:literal pairs; only the first value can nest further.
    for (std::size_t n = pick(3); n > 0; --n) out += cat(",", word(), ":", literal());
    return out;
  }
  std::string expression(int depth) {
    if (depth <= 0) return pick(2) ? literal() : std::string(name());
    switch (pick(5)) {
      case 0: return cat(condition(), "?", expression(depth - 1), ":", literal());
      case 1: return cat("function(", params(), "){", body(depth - 1), "}");
      case 2: return call(depth);
      case 3: return cat("{", object(depth - 1), "}");
      default: return cat("[", literal(), ",", expression(depth - 1), "]");
    }
  }
  std::string body(int depth) {
    // The && binds before ?:, so at depth 0 pick is not drawn at all; otherwise half the time a
    // call statement comes before the return.
    std::string out = depth > 0 && pick(2) ? cat(call(depth), ";") : std::string();
    return cat(out, "return ", expression(depth));
  }

  // With a fixed seed, each call to minified_statements builds its own Js and so produces the same
  // text.
  std::mt19937 rng_{20240613};
};

}  // namespace

// Pairs are added while the text is shorter than bytes, so it overshoots by up to a pair plus the
// brace: bytes 10 gives {"k0":"v" (9), then ,"k1":"v" (18), then } for 19; bytes 0 or 1 gives {}.
std::string json_pairs_line(std::size_t bytes) {
  std::string out = "{";
  for (std::size_t n = 0; out.size() < bytes; ++n) {
    if (n > 0) out += ',';
    out += cat("\"k", std::to_string(n), "\":\"v\"");
  }
  return out + "}";
}

// Whole statements are added until the total reaches bytes, so it overshoots by up to one
// statement; bytes 0 gives an empty vector.
std::vector<std::string> minified_statements(std::size_t bytes) {
  Js js;
  std::vector<std::string> out;
  std::size_t size = 0;
  while (size < bytes) {
    out.push_back(js.statement());
    size += out.back().size();
  }
  return out;
}

std::string joined(const std::vector<std::string>& pieces) {
  std::string out;
  for (const auto& p : pieces) out += p;
  return out;
}

}  // namespace bench_highlight
