// Whole-program timing: highlights one file as the terminal program would (highlight_lines on
// all its lines) and writes it to standard output with 24-bit colour escapes.
//   highlight_file HINT FILE
#include <cstdio>
#include <string>
#include <vector>

#include "highlight/highlighter.hpp"
#include "text/file_io.hpp"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: highlight_file HINT FILE\n");
    return 2;
  }
  auto text = text::read_file(argv[2]);
  if (!text) {
    std::fprintf(stderr, "%s: %s\n", argv[2], text.error().text().c_str());
    return 1;
  }
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text->size()) {
    const auto lf = text->find('\n', start);
    const auto end = lf == std::string::npos ? text->size() : lf;
    lines.push_back(text->substr(start, end - start));
    start = end + 1;
  }
  const auto& h = highlight::highlighter();
  const auto out = h.highlight_lines(argv[1], lines, lines.size());
  std::string buf;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (out[i].empty()) buf += lines[i];
    for (const auto& span : out[i]) {
      const auto& c = span.style.foreground;
      buf += "\x1b[38;2;" + std::to_string(c.r) + ';' + std::to_string(c.g) + ';' + std::to_string(c.b) + 'm';
      buf += span.text;
    }
    buf += "\x1b[0m\n";
    if (buf.size() > (1 << 16)) {
      std::fwrite(buf.data(), 1, buf.size(), stdout);
      buf.clear();
    }
  }
  std::fwrite(buf.data(), 1, buf.size(), stdout);
  return 0;
}
