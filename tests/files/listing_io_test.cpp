// How loading reads folders, seen through the C library's folder calls, which this test program
// stands in front of (its readdir is this file's): a read that fails skips one item and the listing goes on, and a folder that
// links lead back into is read once.
#include <dirent.h>
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "files/file_tree.hpp"
#include "tests/files/tree_helpers.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

// What the stand-in does: count the reads, and fail reads from a given one on.
struct Calls {
  int reads = 0;
  int fail_from = -1;   // the read (counted from 0) that fails first; -1 for none
  int fail_count = 0;   // how many reads fail from there; each takes its item with it
  bool always_fail = false;
};
Calls calls;

template <class Fn>
Fn real(const char* name) {
  return reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" dirent* readdir(DIR* dir) {
  static const auto next = real<dirent* (*)(DIR*)>("readdir");
  const int n = calls.reads++;
  if (calls.always_fail || (calls.fail_from >= 0 && n >= calls.fail_from && n < calls.fail_from + calls.fail_count)) {
    if (!calls.always_fail) next(dir);  // the item that could not be read is gone
    errno = EIO;
    return nullptr;
  }
  return next(dir);
}

namespace {

namespace fs = std::filesystem;
using files::FileTree;
using tree_test::listing;
using tree_test::make;

TEST(FileTreeReading, AFailedReadSkipsOneItemAndTheListingGoesOn) {
  test_support::TempDir dir;
  make(dir.path, {"a", "b", "c", "d", "e", "f"});  // with "." and "..": eight reads before the end
  for (int fail_from = 0; fail_from < 8; ++fail_from) {
    SCOPED_TRACE(fail_from);
    calls = Calls{0, fail_from, 1, false};
    const auto rows = listing(FileTree::load(dir.path));
    EXPECT_GE(rows.size(), 5u);  // at most the one item that failed is missing
  }
  // Failing reads in a row, one short of giving up: still only those items are missing.
  calls = Calls{0, 2, 3, false};
  EXPECT_GE(listing(FileTree::load(dir.path)).size(), 3u);
  calls = Calls{};
}

TEST(FileTreeReading, AFolderThatNeverReadsEndsItsListing) {
  test_support::TempDir dir;
  make(dir.path, {"a", "b"});
  calls = Calls{0, -1, 0, true};
  EXPECT_TRUE(FileTree::load(dir.path).entries.empty());
  calls = Calls{};
}

TEST(FileTreeReading, EachRealFolderIsReadOnce) {
  test_support::TempDir dir;
  make(dir.path, {"src/main.c", "src/util/x.c", "README"});
  for (int i = 0; i < 300; ++i) tree_test::make(dir.path, {".hidden" + std::to_string(i)});
  fs::create_directory_symlink(".", dir.path / "a");
  fs::create_directory_symlink(".", dir.path / "b");
  fs::create_directory_symlink("..", dir.path / "src" / "up");
  calls = Calls{};
  const FileTree tree = FileTree::load(dir.path);
  EXPECT_EQ(tree.entries.size(), files::MAX_ENTRIES);
  // Every path of the walk still opens its folder (to learn which folder it is), but each of the
  // three real folders is read through once: its items, "." and "..", and the read that ends it.
  const int root_reads = 300 + 4 + 2 + 1, src_reads = 3 + 2 + 1, util_reads = 1 + 2 + 1;
  EXPECT_EQ(calls.reads, root_reads + src_reads + util_reads);
  calls = Calls{};
}

}  // namespace
