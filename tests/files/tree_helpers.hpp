// Small helpers for the workspace-tree tests: building folders on disk and reading a tree back.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_tree.hpp"

namespace tree_test {

namespace fs = std::filesystem;

// The prefix followed by the number; built by appending, which keeps g++ 12's -Wrestrict quiet.
inline std::string numbered(std::string prefix, int n) {
  prefix += std::to_string(n);
  return prefix;
}

// Creates each item below `root`: a trailing "/" makes a folder, anything else an empty file.
inline void make(const fs::path& root, std::initializer_list<std::string_view> items) {
  for (std::string_view item : items) {
    if (item.ends_with('/')) {
      fs::create_directories(root / item);
    } else {
      const fs::path p = root / item;
      fs::create_directories(p.parent_path());
      std::ofstream(p).put('x');
    }
  }
}

// Each entry as its root-relative path, with "/" after a folder.
inline std::vector<std::string> listing(const files::FileTree& tree) {
  std::vector<std::string> out;
  for (const files::Entry& e : tree.entries) out.push_back(tree.relative(e.path) + (e.is_dir ? "/" : ""));
  return out;
}

// A hand-built tree; a trailing "/" marks a folder, and the depth follows from the separators.
inline files::FileTree hand_built(const std::string& root, std::initializer_list<std::string_view> items) {
  files::FileTree tree{root, {}, {}, 0, 0};
  for (std::string_view item : items) {
    const bool dir = item.ends_with('/');
    std::string rel(dir ? item.substr(0, item.size() - 1) : item);
    const auto depth = static_cast<std::size_t>(std::count(rel.begin(), rel.end(), '/'));
    tree.entries.push_back(files::Entry{fs::path(root) / rel, depth, dir});
  }
  return tree;
}

}  // namespace tree_test
