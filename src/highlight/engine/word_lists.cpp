// Factoring lists of words in patterns. Oniguruma tries the alternatives of a group one after
// another at every position; a list of a hundred keywords costs a hundred tries where only those
// with the right first letter can match. Sharing prefixes makes it a few tries, with the same
// matches in the same order of preference: words with different first letters never match at
// one place, and words with the same one keep their order (an empty rest, a word that ended,
// stays where it was among them).
#include <optional>
#include <string>
#include <vector>

#include "highlight/engine/pattern.hpp"

namespace highlight::engine {

namespace {

bool is_word_byte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

std::string join(const std::vector<std::string>& alternatives) {
  std::string out;
  for (std::size_t i = 0; i < alternatives.size(); ++i) {
    if (i > 0) out += '|';
    out += alternatives[i];
  }
  return out;
}

std::string shared_prefixes(const std::vector<std::string_view>& words) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < words.size();) {
    if (words[i].empty()) {
      out.emplace_back();
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < words.size() && !words[end].empty()) ++end;
    std::string firsts;
    for (std::size_t k = i; k < end; ++k) {
      if (firsts.find(words[k][0]) == std::string::npos) firsts += words[k][0];
    }
    for (char first : firsts) {
      std::vector<std::string_view> rests;
      for (std::size_t k = i; k < end; ++k) {
        if (words[k][0] == first) rests.push_back(words[k].substr(1));
      }
      out.push_back(std::string(1, first) +
                    (rests.size() == 1 ? std::string(rests[0]) : "(?:" + shared_prefixes(rests) + ")"));
    }
    i = end;
  }
  return join(out);
}

// The body of a group, factored when it is nothing but two or more words.
std::string factored(const std::string& body) {
  std::vector<std::string_view> words;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= body.size(); ++i) {
    if (i < body.size() && is_word_byte(body[i])) continue;
    if (i < body.size() && body[i] != '|') return body;
    if (i == start) return body;
    words.push_back(std::string_view(body).substr(start, i - start));
    start = i + 1;
  }
  return words.size() < 2 ? body : shared_prefixes(words);
}

// Past the character class that opens at `i`; nothing when it does not close.
std::optional<std::size_t> class_end(std::string_view p, std::size_t i) {
  std::size_t j = i + 1;
  if (j < p.size() && p[j] == '^') ++j;
  if (j < p.size() && p[j] == ']') ++j;
  while (j < p.size()) {
    if (p[j] == '\\') {
      j += 2;
    } else if (p[j] == '[') {
      auto inner = class_end(p, j);
      if (!inner) return std::nullopt;
      j = *inner;
    } else if (p[j] == ']') {
      return j + 1;
    } else {
      ++j;
    }
  }
  return std::nullopt;
}

// The opening of the group at `i`: "(", "(?:", a look-around, a named group; nothing for the
// forms whose text is not plain pattern (options, comments, conditionals).
std::optional<std::string_view> group_opening(std::string_view p, std::size_t i) {
  if (i + 1 >= p.size() || p[i + 1] != '?') return p.substr(i, 1);
  const std::string_view rest = p.substr(i);
  for (std::string_view o : {"(?:", "(?=", "(?!", "(?>", "(?<=", "(?<!"}) {
    if (rest.starts_with(o)) return o;
  }
  if (rest.starts_with("(?<") || rest.starts_with("(?'")) {
    const auto close = rest.find(rest[2] == '<' ? '>' : '\'');
    if (close != std::string_view::npos) return rest.substr(0, close + 1);
  }
  return std::nullopt;
}

struct Open {
  std::string_view opening;
  std::string body;
};

}  // namespace

std::string factor_word_lists(std::string_view p) {
  std::vector<Open> groups{{"", ""}};
  for (std::size_t i = 0; i < p.size();) {
    const char c = p[i];
    if (c == '\\') {
      groups.back().body += p.substr(i, 2);
      i += 2;
    } else if (c == '[') {
      const auto end = class_end(p, i);
      if (!end) return std::string(p);
      groups.back().body += p.substr(i, *end - i);
      i = *end;
    } else if (c == '(') {
      const auto opening = group_opening(p, i);
      if (!opening) return std::string(p);
      groups.push_back(Open{*opening, ""});
      i += opening->size();
    } else if (c == ')') {
      if (groups.size() < 2) return std::string(p);
      Open g = std::move(groups.back());
      groups.pop_back();
      const bool plain = g.opening == "(" || g.opening == "(?:";
      groups.back().body += std::string(g.opening) + (plain ? factored(g.body) : g.body) + ')';
      ++i;
    } else {
      groups.back().body += c;
      ++i;
    }
  }
  if (groups.size() != 1) return std::string(p);
  return factored(groups.front().body);
}

}  // namespace highlight::engine
