// Folding and the selected row: which entries are shown while some folders are folded.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_tree.hpp"

namespace files {
namespace {

// A path's components, each followed by a NUL (no component holds one), so that the keys of a
// path's ancestors are exactly the prefixes of its key that end at a component boundary.
void component_key(const text::Path& path, std::string& key, std::vector<std::size_t>& ends) {
  key.clear();
  ends.clear();
  for (std::string_view part : text::components(path.native())) {
    key.append(part);
    key.push_back('\0');
    ends.push_back(key.size());
  }
}

std::string component_key(const text::Path& path) {
  std::string key;
  std::vector<std::size_t> ends;
  component_key(path, key, ends);
  return key;
}

}  // namespace

// The ancestor walk: parent after parent, each tested against the folded set before the root, so a
// folded root hides everything. A relative path's walk ends at the empty path, an absolute one's
// at "/", neither of which has a parent.
std::vector<std::size_t> FileTree::visible() const {
  std::vector<std::string> folded;
  folded.reserve(collapsed.size());
  for (const text::Path& p : collapsed) folded.push_back(component_key(p));
  std::sort(folded.begin(), folded.end());
  const std::string root_key = component_key(root);

  std::vector<std::size_t> rows;
  rows.reserve(entries.size());
  std::string key;
  std::vector<std::size_t> ends;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    component_key(entries[i].path, key, ends);
    const bool absolute = key.starts_with("/");
    const std::size_t fewest = absolute ? 1 : 0;  // components of the last ancestor: "/" or ""
    bool shown = true;
    for (std::size_t k = ends.size(); k > fewest;) {
      --k;  // the ancestor made of the first k components
      const std::string_view ancestor(key.data(), k == 0 ? 0 : ends[k - 1]);
      if (std::binary_search(folded.begin(), folded.end(), ancestor, std::less<>())) {
        shown = false;
        break;
      }
      if (ancestor == root_key) break;
    }
    if (shown) rows.push_back(i);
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
