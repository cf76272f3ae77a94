// Scanning a workspace folder: the skip rule, the order within a folder and the two limits.
// Folders are read with opendir/readdir, so that a failed read skips one item instead of ending the listing.
#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <filesystem>
#include <map>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

#include "files/file_tree.hpp"
#include "text/case.hpp"
#include "text/utf8.hpp"

namespace files {
namespace {

namespace fs = std::filesystem;

// One kept item of a folder listing; the path is made when the item is entered, since a folder
// reached along several paths (through links) is listed once.
struct Item {
  std::string name;
  std::string key;  // the name as text, lower-cased: the sort key within its kind
  bool is_dir = false;
};

// Hidden names, build output and installed packages stay out of the tree. "." is ASCII and the other
// two names are plain ASCII words, so testing the raw bytes equals testing the name's text.
bool skipped(const std::string& name) {
  return name.starts_with('.') || name == "target" || name == "node_modules";
}

// Consecutive failed reads of one folder after which the rest of it counts as unreadable: a failed
// read may or may not have moved past the item it could not read.
constexpr int MAX_READ_FAILURES = 8;

struct DirHandle {
  DIR* dir = nullptr;
  ~DirHandle() {
    if (dir != nullptr) ::closedir(dir);
  }
};

// The folder test on `name` inside the open folder, following links; false when it fails.
bool is_folder(int dir_fd, const dirent& item) {
  if (item.d_type == DT_DIR) return true;
  if (item.d_type != DT_LNK && item.d_type != DT_UNKNOWN) return false;
  struct stat st {};
  return ::fstatat(dir_fd, item.d_name, &st, 0) == 0 && S_ISDIR(st.st_mode);
}

// The items of one open folder that stay, in the tree's order. An item that cannot be read is
// skipped and the listing goes on.
std::vector<Item> list_open_folder(const DirHandle& d) {
  std::vector<Item> items;
  const int fd = ::dirfd(d.dir);
  for (int failures = 0; failures < MAX_READ_FAILURES;) {
    errno = 0;
    const dirent* item = ::readdir(d.dir);
    if (item == nullptr) {
      if (errno == 0) break;
      ++failures;
      continue;
    }
    failures = 0;
    std::string name = item->d_name;
    if (skipped(name)) continue;  // "." and ".." among them
    std::string key = text::to_lower(text::to_display(name));
    items.push_back(Item{std::move(name), std::move(key), is_folder(fd, *item)});
  }
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.is_dir != b.is_dir) return a.is_dir;
    return a.key < b.key;  // byte order of UTF-8 is code-point order
  });
  return items;
}

// Listings by folder identity. Links that lead back into the workspace make the walk meet the same
// folder under many paths; it is read from the file system once.
class Listings {
 public:
  // The listing of `dir`, empty when it cannot be listed.
  const std::vector<Item>& of(const fs::path& dir) {
    DirHandle d{::opendir(dir.c_str())};
    if (d.dir == nullptr) return none_;
    struct stat st {};
    if (::fstat(::dirfd(d.dir), &st) != 0) return none_;
    const auto [at, fresh] = seen_.try_emplace({st.st_dev, st.st_ino});
    if (fresh) at->second = list_open_folder(d);
    return at->second;
  }

 private:
  std::map<std::pair<dev_t, ino_t>, std::vector<Item>> seen_;
  const std::vector<Item> none_;
};

// Appends the listing of `dir` and, recursively, of its folders. The whole scan stops as soon as
// the list is full, so the entries are exactly the first MAX_ENTRIES of the full pre-order walk;
// a link to an ancestor folder is bounded by these two limits alone.
void scan(const fs::path& dir, std::size_t depth, Listings& listings, std::vector<Entry>& list) {
  if (depth > MAX_DEPTH || list.size() >= MAX_ENTRIES) return;
  for (const Item& item : listings.of(dir)) {
    fs::path path = dir / item.name;
    list.push_back(Entry{path, depth, item.is_dir});
    if (item.is_dir) scan(path, depth + 1, listings, list);
    if (list.size() >= MAX_ENTRIES) return;
  }
}

}  // namespace

FileTree FileTree::load(const text::Path& root) {
  std::vector<Entry> list;
  Listings listings;
  scan(root, 0, listings, list);
  return FileTree{root, std::move(list), {}, 0, 0};
}

}  // namespace files
