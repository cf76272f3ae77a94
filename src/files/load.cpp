// Scanning a workspace folder: the skip rule, the order within a folder and the two limits.
#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "files/file_tree.hpp"
#include "text/case.hpp"
#include "text/utf8.hpp"

namespace files {
namespace {

namespace fs = std::filesystem;

struct Item {
  fs::path path;
  std::string key;  // the name as text, lower-cased: the sort key within its kind
  bool is_dir = false;
};

// Hidden names, build output and installed packages stay out of the tree. "." is ASCII and the other
// two names are plain ASCII words, so testing the raw bytes equals testing the name's text.
bool skipped(const std::string& name) {
  return name.starts_with('.') || name == "target" || name == "node_modules";
}

// The items of one folder that stay, in the tree's order; empty when it cannot be listed.
std::vector<Item> list_folder(const fs::path& dir) {
  std::vector<Item> items;
  std::error_code ec;
  fs::directory_iterator it(dir, ec);
  // An error while reading ends the listing; what was read until then stays.
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const fs::path& path = it->path();
    const std::string name = path.filename().native();
    if (skipped(name)) continue;
    std::error_code type_ec;
    const bool is_dir = it->is_directory(type_ec);  // follows links; false when the test fails
    items.push_back(Item{path, text::to_lower(text::to_display(name)), is_dir && !type_ec});
  }
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.is_dir != b.is_dir) return a.is_dir;
    return a.key < b.key;  // byte order of UTF-8 is code-point order
  });
  return items;
}

// Appends the listing of `dir` and, recursively, of its folders. The whole scan stops as soon as
// the list is full, so the entries are exactly the first MAX_ENTRIES of the full pre-order walk;
// a link to an ancestor folder is bounded by these two limits alone.
void scan(const fs::path& dir, std::size_t depth, std::vector<Entry>& list) {
  if (depth > MAX_DEPTH || list.size() >= MAX_ENTRIES) return;
  for (const Item& item : list_folder(dir)) {
    list.push_back(Entry{item.path, depth, item.is_dir});
    if (item.is_dir) scan(item.path, depth + 1, list);
    if (list.size() >= MAX_ENTRIES) return;
  }
}

}  // namespace

FileTree FileTree::load(const text::Path& root) {
  std::vector<Entry> list;
  scan(root, 0, list);
  return FileTree{root, std::move(list), {}, 0, 0};
}

}  // namespace files
