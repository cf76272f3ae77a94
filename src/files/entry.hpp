// One listed file or folder of a workspace tree.
#pragma once

#include <cstddef>

#include "text/paths.hpp"

namespace files {

struct Entry {
  // The listed folder's path joined with the item's name, exactly as the listing produced it.
  text::Path path;
  // 0 for the items directly inside the root; never more than the tree's depth limit.
  std::size_t depth = 0;
  // By the folder test that follows symbolic links; a broken link is a file.
  bool is_dir = false;

  bool operator==(const Entry&) const = default;
};

}  // namespace files
