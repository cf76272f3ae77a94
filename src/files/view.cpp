// Folding and the selected row: which entries are shown while some folders are folded.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_tree.hpp"

namespace files {
namespace {

// A path's components, each followed by a NUL (no component holds one), so that the keys of a
// path's ancestors are exactly the prefixes of its key that end at a component boundary. The
// buffers are reused from one entry to the next: this runs for every entry in every frame.
struct KeyBuilder {
  std::vector<std::string_view> parts;
  std::string key;
  std::vector<std::size_t> ends;

  void build(const text::Path& path) {
    text::components(path.native(), parts);
    key.clear();
    ends.clear();
    for (std::string_view part : parts) {
      key.append(part);
      key.push_back('\0');
      ends.push_back(key.size());
    }
  }
};

}  // namespace

// The ancestor walk: parent after parent, each tested against the folded set before the root, so a
// folded root hides everything. A relative path's walk ends at the empty path, an absolute one's
// at "/", neither of which has a parent.
std::vector<std::size_t> FileTree::visible() const {
  std::vector<std::size_t> rows;
  rows.reserve(entries.size());
  if (collapsed.empty()) {  // nothing can hide an entry
    for (std::size_t i = 0; i < entries.size(); ++i) rows.push_back(i);
    return rows;
  }
  KeyBuilder b;
  std::vector<std::string> folded;
  for (const text::Path& p : collapsed) {
    b.build(p);
    folded.push_back(b.key);
  }
  std::sort(folded.begin(), folded.end());
  b.build(root);
  const std::string root_key = b.key;

  // Siblings share their walk, and in pre-order most entries follow a sibling.
  std::string last_parent;
  bool last_shown = true;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    b.build(entries[i].path);
    const std::size_t n = b.ends.size();
    const std::string_view parent(b.key.data(), n < 2 ? 0 : b.ends[n - 2]);
    if (n >= 2 && parent == last_parent) {
      if (last_shown) rows.push_back(i);
      continue;
    }
    const std::size_t fewest = b.key.starts_with("/") ? 1 : 0;  // components of "/" or of ""
    bool shown = true;
    for (std::size_t k = b.ends.size(); k > fewest;) {
      --k;  // the ancestor made of the first k components
      const std::string_view ancestor(b.key.data(), k == 0 ? 0 : b.ends[k - 1]);
      if (std::binary_search(folded.begin(), folded.end(), ancestor, std::less<>())) {
        shown = false;
        break;
      }
      if (ancestor == root_key) break;
    }
    if (shown) rows.push_back(i);
    last_parent = parent;
    last_shown = shown;
  }
  return rows;
}

void FileTree::move_selection(std::ptrdiff_t delta) {
  const std::size_t n = visible().size();
  if (n == 0) return;
  if (delta < 0) {
    const std::size_t back = static_cast<std::size_t>(-(delta + 1)) + 1;
    selected = back >= selected ? 0 : std::min(selected - back, n - 1);
  } else {
    const auto ahead = static_cast<std::size_t>(delta);
    selected = (selected >= n - 1 || ahead >= n - 1 - selected) ? n - 1 : selected + ahead;
  }
}

std::optional<std::reference_wrapper<const Entry>> FileTree::selected_entry() const {
  const std::vector<std::size_t> rows = visible();
  if (selected >= rows.size()) return std::nullopt;
  return std::cref(entries[rows[selected]]);
}

void FileTree::toggle_selected() {
  const auto entry = selected_entry();
  if (!entry || !entry->get().is_dir) return;
  const text::Path path = entry->get().path;  // the set may hold an equal path of another spelling
  if (const auto it = collapsed.find(path); it != collapsed.end()) {
    collapsed.erase(it);
  } else {
    collapsed.insert(path);
  }
}

}  // namespace files
