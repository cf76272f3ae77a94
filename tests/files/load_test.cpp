/*
 * Checks FileTree::load against real folders built in a temporary directory. It covers which roots
 * give an empty tree, the order of entries, which names are skipped, the depth limit of ten, the
 * cap of 4000 entries, symbolic links and loops, unreadable folders, and how paths are joined onto
 * the root. Entries come out in pre-order: each folder's row is followed by its contents, folders
 * before files. Several tests index into `entries` by that order. The `make` helper builds the
 * files, and `listing` reads entries back as root-relative text with "/" after a folder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "files/file_tree.hpp"
#include "tests/files/tree_helpers.hpp"
#include "tests/support/temp_dir.hpp"
#include "tests/support/unprivileged.hpp"

namespace {

namespace fs = std::filesystem;
using files::FileTree;
using testing::ElementsAre;
using tree_test::listing;
using tree_test::make;
using tree_test::numbered;

// Largest depth among the entries, or 0 when the tree is empty.
std::size_t max_depth(const FileTree& tree) {
  std::size_t d = 0;
  for (const auto& e : tree.entries) d = std::max(d, e.depth);
  return d;
}

TEST(FileTreeLoad, RootsThatCannotBeListedGiveAnEmptyTree) {
  test_support::TempDir dir;
  make(dir.path, {"file.txt"});
  // A missing path, a regular file and the empty path each give no entries, while `root` keeps the
  // spelling it was given.
  for (const fs::path& root : {dir.path / "missing", dir.path / "file.txt", fs::path("")}) {
    SCOPED_TRACE(root.native());
    FileTree tree = FileTree::load(root);
    EXPECT_EQ(tree.root, root);
    EXPECT_TRUE(tree.entries.empty());
    EXPECT_TRUE(tree.visible().empty());
    EXPECT_TRUE(tree.search("").empty());
    EXPECT_FALSE(tree.selected_entry());
    // With no visible rows, moving the selection leaves it clamped at 0.
    tree.move_selection(3);
    EXPECT_EQ(tree.selected, 0u);
  }
}

TEST(FileTreeLoad, FoldersFirstThenByFullyLowerCasedName) {
  test_support::TempDir dir;
  make(dir.path, {"b.txt", "A.txt", "a.md", "Zeta.txt", "Ébano.txt", "zeta/y.txt", "zeta/x/", "zeta/Éclair/",
                  "Ábaco/"});
  const FileTree tree = FileTree::load(dir.path);
  // Names seem to be compared bytewise after lower-casing. So "zeta" sorts before "ábaco", because
  // 'z' is below the first byte of "á", and "a.md" sorts before "a.txt" because 'm' is below 't'.
  // Inside zeta the folders x and Éclair come before y.txt.
  EXPECT_THAT(listing(tree), ElementsAre("zeta/", "zeta/x/", "zeta/Éclair/", "zeta/y.txt", "Ábaco/", "a.md",
                                         "A.txt", "b.txt", "Zeta.txt", "Ébano.txt"));
  // entries[1] is zeta/x at depth 1, and entries[4] is Ábaco back at depth 0.
  EXPECT_EQ(tree.entries[1].depth, 1u);
  EXPECT_EQ(tree.entries[4].depth, 0u);
}

TEST(FileTreeLoad, NamesEqualAfterLowerCasingKeepTheListingOrder) {
  test_support::TempDir dir;
  make(dir.path, {"README", "readme", "ReadMe", "Readme"});
  std::vector<std::string> listed;
  // The order directory_iterator gives is the reference: names that tie after lower-casing must
  // keep it.
  for (const auto& item : fs::directory_iterator(dir.path)) listed.push_back(item.path().filename());
  std::vector<std::string> names;
  for (const auto& e : FileTree::load(dir.path).entries) names.push_back(e.path.filename());
  EXPECT_EQ(names, listed);
}

TEST(FileTreeLoad, HiddenAndSkippedNamesAreLeftOutAtEveryDepth) {
  test_support::TempDir dir;
  make(dir.path, {".git/config", ".env", "target", "node_modules/x.js", "Target", "targets", "node_modules2",
                  "a/.hidden/x", "a/target/out", "a/b/node_modules/", "a/b/.env", "a/b/ok.txt", "a/Node_Modules/"});
  // Dot-prefixed names are dropped, and so are names spelled exactly "target" or "node_modules",
  // whether file or folder and at any depth. Other spellings such as "Target", "targets",
  // "node_modules2" and "Node_Modules" stay.
  EXPECT_THAT(listing(FileTree::load(dir.path)),
              ElementsAre("a/", "a/b/", "a/b/ok.txt", "a/Node_Modules/", "node_modules2", "Target", "targets"));
}

TEST(FileTreeLoad, NothingBelowDepthTen) {
  test_support::TempDir dir;
  fs::path chain = dir.path;
  // Builds the chain d0/d1/.../d11, with an f.txt in each folder.
  for (int i = 0; i < 12; ++i) {
    chain /= numbered("d", i);
    make(chain, {"f.txt"});
  }
  const FileTree tree = FileTree::load(dir.path);
  std::vector<std::size_t> folder_depths;
  for (const auto& e : tree.entries) {
    if (e.is_dir) folder_depths.push_back(e.depth);
  }
  EXPECT_THAT(folder_depths, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
  // The depth-10 folder is listed without its contents.
  EXPECT_EQ(tree.entries.back().path.filename(), "f.txt");
  EXPECT_EQ(tree.entries.back().depth, 1u);
  // Folders d0..d10 fill rows 0..10. Row 11 is d9's f.txt at depth 10, because d10's contents are
  // never read. The remaining ten f.txt rows unwind up to d0's f.txt at depth 1, giving 21 rows in
  // all.
  EXPECT_EQ(tree.entries[10].path.filename(), "d10");
  EXPECT_EQ(tree.entries[11].path.filename(), "f.txt");
  EXPECT_EQ(tree.entries[11].depth, 10u);
  EXPECT_EQ(tree.entries.size(), 11u + 10u);
}

// Folders f00..f09 with 500 files each: the first 4000 rows of the pre-order walk end inside f07.
TEST(FileTreeLoad, StopsAtExactlyFourThousandEntries) {
  // Each folder with its files takes 501 rows. f00..f06 fill 3507 rows, so row 3507 is f07, and
  // its first 492 files n1000..n1491 complete the 4000.
  test_support::TempDir dir;
  for (int f = 0; f < 10; ++f) {
    const fs::path folder = dir.path / numbered("f0", f);
    fs::create_directory(folder);
    for (int i = 0; i < 500; ++i) std::ofstream(folder / numbered("n", 1000 + i));
  }
  const FileTree tree = FileTree::load(dir.path);
  ASSERT_EQ(tree.entries.size(), 4000u);
  EXPECT_EQ(tree.relative(tree.entries[3507].path), "f07");
  EXPECT_EQ(tree.relative(tree.entries.back().path), "f07/n1491");
}

// Folder a and its 3998 files take rows 0..3998, so b becomes row 4000. The tree keeps b's row,
// but inner.txt, c and z.txt are cut off.
TEST(FileTreeLoad, TheFolderThatFillsTheListHasNoContents) {
  test_support::TempDir dir;
  fs::create_directories(dir.path / "a");
  for (int i = 0; i < 3998; ++i) std::ofstream(dir.path / "a" / numbered("n", 10000 + i));
  make(dir.path, {"b/inner.txt", "c/", "z.txt"});
  const FileTree tree = FileTree::load(dir.path);
  ASSERT_EQ(tree.entries.size(), 4000u);
  EXPECT_EQ(tree.relative(tree.entries.back().path), "b");
  EXPECT_TRUE(tree.entries.back().is_dir);
}

TEST(FileTreeLoad, SymbolicLinks) {
  test_support::TempDir dir;
  make(dir.path, {"real/inside.txt"});
  fs::create_directory_symlink("real", dir.path / "link");
  fs::create_symlink("nowhere", dir.path / "broken");
  // A link to a folder is listed and walked as a folder, sorting by its own name before real. The
  // broken link falls among the files.
  EXPECT_THAT(listing(FileTree::load(dir.path)),
              ElementsAre("link/", "link/inside.txt", "real/", "real/inside.txt", "broken"));
}

// a/up points back at the root: the walk goes a, a/up, a/up/a, ... down to depth 10, and every
// "a" whose contents are listed adds its file f after the folders.
TEST(FileTreeLoad, LinkLoopIsBoundedByTheDepthLimit) {
  test_support::TempDir dir;
  make(dir.path, {"a/f"});
  fs::create_directory_symlink("..", dir.path / "a" / "up");
  const FileTree tree = FileTree::load(dir.path);
  // The folders a, up, a, ... run from depth 0 to 10. The five "a" folders at depths 0, 2, 4, 6
  // and 8 have their contents read, so each adds one f, giving 11 + 5 rows.
  EXPECT_EQ(tree.entries.size(), 11u + 5u);
  EXPECT_EQ(max_depth(tree), 10u);
  EXPECT_EQ(tree.relative(tree.entries[10].path), "a/up/a/up/a/up/a/up/a/up/a");
  EXPECT_TRUE(tree.entries[1].is_dir);
}

TEST(FileTreeLoad, LinkLoopIsBoundedByTheEntryLimit) {
  test_support::TempDir dir;
  for (int i = 0; i < 400; ++i) std::ofstream(dir.path / numbered("n", 1000 + i));
  fs::create_directory_symlink(".", dir.path / "loop");
  // The chain of "loop" folders reaches depth 10 before any file row, and the 400 files per level
  // then run into the 4000-row cap.
  const FileTree tree = FileTree::load(dir.path);
  EXPECT_EQ(tree.entries.size(), 4000u);
  EXPECT_EQ(max_depth(tree), 10u);
}

// The folder's own row stays; its contents, and a root that cannot be listed, are left out.
TEST(FileTreeLoad, UnreadableFoldersAreLeftOutSilently) {
  test_support::TempDir dir;
  make(dir.path, {"locked/secret.txt", "open/a.txt", "z.txt"});
  ::chmod(dir.path.c_str(), 0755);
  ::chmod((dir.path / "locked").c_str(), 0);
  // Runs the loads where permission bits apply. The result is empty when that cannot be arranged,
  // which is the skip case below.
  const auto seen = test_support::run_unprivileged([&] {
    std::string out;
    for (const auto& row : listing(FileTree::load(dir.path))) out += row + "\n";
    // Loading the locked folder itself as the root gives no entries at all.
    out += "root:" + std::to_string(FileTree::load(dir.path / "locked").entries.size());
    return out;
  });
  if (!seen) GTEST_SKIP() << "cannot give up root's permission override";
  EXPECT_EQ(*seen, "locked/\nopen/\nopen/a.txt\nz.txt\nroot:0");
}

TEST(FileTreeLoad, PathsAreJoinedAsListed) {
  test_support::TempDir dir;
  make(dir.path, {"src/a.txt"});
  // The current directory is shared by the whole process. It is restored before any ASSERT can
  // return early, so a failure cannot leave later tests in the temporary folder.
  const fs::path old = fs::current_path();
  fs::current_path(dir.path);
  const FileTree dot = FileTree::load(".");
  const FileTree slash = FileTree::load("src/");
  fs::current_path(old);
  ASSERT_EQ(dot.entries.size(), 2u);
  // Entry paths are the root with names appended, not normalised. Root "." gives "./src/a.txt",
  // and root "src/" gives "src/a.txt" with no doubled separator.
  EXPECT_EQ(dot.entries[1].path.native(), "./src/a.txt");
  EXPECT_EQ(dot.relative(dot.entries[1].path), "src/a.txt");
  ASSERT_EQ(slash.entries.size(), 1u);
  EXPECT_EQ(slash.entries[0].path.native(), "src/a.txt");
  EXPECT_EQ(slash.root.native(), "src/");
}

}  // namespace
