// What the resumable-highlighting tests build their random documents from: lines of each
// grammar's own file and of its syntax test files, and a small seeded random source.
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "highlight/engine/syntax_set.hpp"
#include "text/file_io.hpp"

namespace highlight::test {

inline std::vector<std::string> lines_of_file(const std::filesystem::path& p) {
  const auto text = text::read_text_file(p);
  std::vector<std::string> out;
  if (!text) return out;
  for (std::size_t start = 0; start < text->size();) {
    const std::size_t lf = std::min(text->find('\n', start), text->size());
    out.push_back(text->substr(start, lf - start));
    start = lf + 1;
  }
  return out;
}

// Per grammar of the set: its syntax test files' lines, then its own file's lines.
inline std::vector<std::vector<std::string>> material(const engine::SyntaxSet& set) {
  const std::filesystem::path dir = std::filesystem::path(PRAVELL_SOURCE_DIR) / "data/grammars";
  std::vector<std::vector<std::string>> out(set.size());
  for (std::size_t g = 0; g < set.size(); ++g) out[g] = lines_of_file(dir / set.info(g).file);
  for (const auto& entry : std::filesystem::directory_iterator(dir / "tests")) {
    const auto lines = lines_of_file(entry.path());
    if (lines.empty()) continue;
    const auto open = lines[0].find('"');
    const auto close = lines[0].find('"', open + 1);
    if (open == std::string::npos || close == std::string::npos) continue;
    if (const auto g = set.find_by_file(lines[0].substr(open + 1, close - open - 1))) {
      out[*g].insert(out[*g].begin(), lines.begin(), lines.end());
    }
  }
  return out;
}

struct Random {
  std::mt19937 gen;
  std::size_t below(std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(gen); }
};

// Runs of consecutive material lines, so that multi-line constructs cross checkpoints.
inline std::string random_text(Random& rnd, const std::vector<std::string>& from, std::size_t lines) {
  std::string text;
  for (std::size_t n = 0; n < lines;) {
    const std::size_t start = rnd.below(from.size());
    for (std::size_t i = start; i < from.size() && i < start + 1 + rnd.below(40) && n < lines; ++i, ++n) {
      text += from[i];
      text += '\n';
    }
  }
  if (rnd.below(3) == 0 && !text.empty()) text.pop_back();  // no line feed at the end
  return text;
}

// An edit as typing makes them: a character, a line feed, a line of material, or a cut.
inline void edit(Random& rnd, std::string& text, const std::vector<std::string>& from) {
  const std::size_t at = rnd.below(text.size() + 1);
  switch (rnd.below(5)) {
    case 0: text.insert(at, 1, "x{}\"'/*#("[rnd.below(9)]); break;
    case 1: text.insert(at, 1, '\n'); break;
    case 2: text.insert(at, from[rnd.below(from.size())] + "\n"); break;
    case 3: text.erase(at, 1 + rnd.below(3)); break;
    default: text.erase(at, rnd.below(400)); break;
  }
}

}  // namespace highlight::test
