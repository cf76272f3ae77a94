// Generated one-line inputs for the long-line benchmarks: a JSON object of "kN":"v" pairs and
// minified JavaScript in the style of a bundled library, each also available broken into lines.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace bench_highlight {

// {"k0":"v","k1":"v",...} of at least `bytes` bytes, on one line.
std::string json_pairs_line(std::size_t bytes);

// Top-level statements of minified JavaScript, about `bytes` bytes in all; joined without
// separators they make one minified line, one per line the same text broken into lines.
std::vector<std::string> minified_statements(std::size_t bytes);

std::string joined(const std::vector<std::string>& pieces);

}  // namespace bench_highlight
