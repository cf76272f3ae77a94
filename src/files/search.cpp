// Workspace-relative display paths and the quick-open match. The search runs in every frame of
// quick open, so the common case (an entry path that spells the root and then plain ASCII names)
// is matched on the path's own bytes without building any text.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_tree.hpp"
#include "text/case.hpp"
#include "text/utf8.hpp"

namespace files {
namespace {

bool is_ascii(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The query's characters occur in `text` in order, each sought after the previous one's first
// occurrence.
bool holds_in_order(std::string_view text, const std::u32string& query) {
  std::size_t pos = 0;
  for (const char32_t wanted : query) {
    for (;;) {
      if (pos >= text.size()) return false;
      if (text::next_char(text, pos) == wanted) break;
    }
  }
  return true;
}

// The same on an ASCII text, lower-cased on the fly as its full lower-case mapping would be.
bool ascii_holds_in_order(std::string_view text, const std::u32string& query) {
  std::size_t pos = 0;
  for (const char32_t wanted : query) {
    if (wanted >= 0x80) return false;
    for (;;) {
      if (pos >= text.size()) return false;
      char c = text[pos++];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (static_cast<char32_t>(c) == wanted) break;
    }
  }
  return true;
}

// The text `relative` would give, read off the path's bytes, when the path spells the root, a
// separator and then only plain names: such a path splits into the root's components followed by
// those names, so the names joined as they stand are the rest. None in every other case.
std::optional<std::string_view> plain_rest(std::string_view path, std::string_view root) {
  if (root.empty() || !path.starts_with(root)) return std::nullopt;
  std::string_view rest = path.substr(root.size());
  if (rest.empty()) return rest;
  if (!root.ends_with('/') && !rest.starts_with('/')) return std::nullopt;
  rest.remove_prefix(std::min(rest.find_first_not_of('/'), rest.size()));
  for (std::size_t i = 0; i <= rest.size();) {
    std::size_t j = rest.find('/', i);
    if (j == std::string_view::npos) j = rest.size();
    const std::string_view name = rest.substr(i, j - i);
    if (name.empty() || name == ".") return std::nullopt;  // "//", "/./" or a trailing "/"
    i = j + 1;
  }
  return rest;
}

}  // namespace

std::string FileTree::relative(const text::Path& path) const {
  if (const auto rest = text::strip_prefix(path, root)) return text::display(*rest);
  return text::display(path);
}

std::vector<text::Path> FileTree::search(std::string_view query) const {
  const std::u32string wanted = text::decode(text::to_lower(query));
  std::string slow;
  const auto matches = [&](const text::Path& path) {
    if (wanted.empty()) return true;
    std::string_view rel;
    if (const auto rest = plain_rest(path.native(), root.native())) {
      rel = *rest;
    } else {
      slow = relative(path);
      rel = slow;
    }
    if (is_ascii(rel)) return ascii_holds_in_order(rel, wanted);
    // Lower-casing decodes invalid UTF-8 to U+FFFD just as the display text does.
    return holds_in_order(text::to_lower(rel), wanted);
  };

  // Stopping at the limit gives the same paths as testing every file and keeping the first ones.
  std::vector<text::Path> found;
  for (const text::Path& path : all_files()) {
    if (found.size() == MAX_SEARCH_RESULTS) break;
    if (matches(path)) found.push_back(path);
  }
  return found;
}

}  // namespace files
