// Scanning for line feeds, and moving the line starts after an edit by its change in length.
#include "highlight/line_index.hpp"

#include <algorithm>
#include <cstring>

namespace highlight {

namespace {

// Compared in blocks with memcmp first: the texts are megabytes long and mostly equal.
constexpr std::size_t BLOCK = 4096;

// Appends the starts of the lines that begin after a line feed in text[from, to).
void scan(std::vector<std::size_t>& starts, std::string_view text, std::size_t from, std::size_t to) {
  while (from < to) {
    const void* lf = std::memchr(text.data() + from, '\n', to - from);
    if (lf == nullptr) return;
    from = static_cast<std::size_t>(static_cast<const char*>(lf) - text.data()) + 1;
    starts.push_back(from);
  }
}

}  // namespace

SharedBytes shared_bytes(std::string_view a, std::string_view b) {
  SharedBytes s;
  const std::size_t n = std::min(a.size(), b.size());
  while (s.prefix + BLOCK <= n && std::memcmp(a.data() + s.prefix, b.data() + s.prefix, BLOCK) == 0) s.prefix += BLOCK;
  while (s.prefix < n && a[s.prefix] == b[s.prefix]) ++s.prefix;
  const std::size_t room = n - s.prefix;
  const char* ae = a.data() + a.size();
  const char* be = b.data() + b.size();
  while (s.suffix + BLOCK <= room && std::memcmp(ae - s.suffix - BLOCK, be - s.suffix - BLOCK, BLOCK) == 0) {
    s.suffix += BLOCK;
  }
  while (s.suffix < room && ae[-1 - static_cast<std::ptrdiff_t>(s.suffix)] == be[-1 - static_cast<std::ptrdiff_t>(s.suffix)]) {
    ++s.suffix;
  }
  return s;
}

LineIndex LineIndex::of(std::string_view text) {
  LineIndex index;
  scan(index.starts, text, 0, text.size());
  return index;
}

std::size_t LineIndex::line_of(std::size_t byte) const {
  return static_cast<std::size_t>(std::upper_bound(starts.begin(), starts.end(), byte) - starts.begin()) - 1;
}

LineEdit LineIndex::update(std::string_view old_text, std::string_view text, SharedBytes shared) {
  // Old lines [first, old_end) hold the changed bytes; the lines from old_end on lie in the equal
  // end of both texts, line feed before them included, and only move by the change in length.
  const std::size_t first = line_of(shared.prefix);
  const std::size_t old_end = line_of(old_text.size() - shared.suffix) + 1;
  const auto moved = [&](std::size_t start) { return start - old_text.size() + text.size(); };
  const std::vector<std::size_t> after(starts.begin() + static_cast<std::ptrdiff_t>(old_end), starts.end());
  starts.resize(first + 1);
  scan(starts, text, starts[first], after.empty() ? text.size() : moved(after.front()) - 1);
  const std::size_t inserted = starts.size() - first;
  for (const std::size_t start : after) starts.push_back(moved(start));
  return LineEdit{first, old_end - first, inserted};
}

}  // namespace highlight
