// Workspace-relative display paths and the quick-open match.
#include <string>
#include <string_view>
#include <vector>

#include "files/file_tree.hpp"
#include "text/case.hpp"
#include "text/utf8.hpp"

namespace files {
namespace {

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

}  // namespace

std::string FileTree::relative(const text::Path& path) const {
  if (const auto rest = text::strip_prefix(path, root)) return text::display(*rest);
  return text::display(path);
}

std::vector<text::Path> FileTree::all_files() const {
  std::vector<text::Path> paths;
  for (const Entry& e : entries) {
    if (!e.is_dir) paths.push_back(e.path);
  }
  return paths;
}

std::vector<text::Path> FileTree::search(std::string_view query) const {
  const std::u32string wanted = text::decode(text::to_lower(query));
  std::vector<text::Path> found;
  for (text::Path& path : all_files()) {
    if (found.size() == MAX_SEARCH_RESULTS) break;
    if (holds_in_order(text::to_lower(relative(path)), wanted)) found.push_back(std::move(path));
  }
  return found;
}

}  // namespace files
