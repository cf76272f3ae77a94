// The terminal highlights lines without their line feed, the graphical program with it: both must
// colour every character alike. Checked on every syntax-test file of the built-in grammars.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

#include "highlight/highlighter.hpp"

namespace {

using highlight::StyledSpan;

// One style per byte of the text (line feeds left out).
std::vector<highlight::engine::Style> styles_per_byte(const std::vector<StyledSpan>& spans) {
  std::vector<highlight::engine::Style> out;
  for (const auto& s : spans) {
    for (char c : s.text) {
      if (c != '\n') out.push_back(s.style);
    }
  }
  return out;
}

TEST(LineFeed, LinesWithAndWithoutLineFeedColourAlike) {
  const auto& h = highlight::highlighter();
  const std::filesystem::path dir = std::filesystem::path(PRAVELL_SOURCE_DIR) / "data/grammars/tests";
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const auto path = entry.path();
    const std::string hint = path.extension().string().substr(1);
    std::ifstream in(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
      const std::size_t end = std::min(text.find('\n', start), text.size());
      lines.push_back(text.substr(start, end - start));
      start = end + 1;
    }
    std::vector<StyledSpan> without;
    for (const auto& spans : h.highlight_lines(hint, lines, lines.size())) {
      without.insert(without.end(), spans.begin(), spans.end());
    }
    const auto a = styles_per_byte(without);
    const auto b = styles_per_byte(h.highlight_text(hint, text));
    ASSERT_EQ(a.size(), b.size()) << path;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (!(a[i] == b[i])) {
        ADD_FAILURE() << path.filename() << ": byte " << i << " differs";
        break;
      }
    }
    ++files;
  }
  EXPECT_GT(files, 75u);
}

}  // namespace
