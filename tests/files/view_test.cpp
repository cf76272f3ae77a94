/*
 * Checks which rows FileTree::visible yields and how the selection moves over them, using a
 * hand-built tree of seven entries. `visible` returns entry indices, skipping every entry below a
 * path in `collapsed`. Paths in `collapsed` are compared component by component. `selected`
 * indexes visible rows, not entries. The tests insert folds straight into `collapsed` or go
 * through toggle_selected.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/file_tree.hpp"
#include "tests/files/tree_helpers.hpp"

namespace {

using files::FileTree;
using tree_test::hand_built;

FileTree sample(const std::string& root) {
  // Entry indices 0..6 are a, a/b, a/b/c.txt, a/d.txt, a/f.txt, e, e.txt.
  return hand_built(root, {"a/", "a/b/", "a/b/c.txt", "a/d.txt", "a/f.txt", "e/", "e.txt"});
}

std::vector<std::string> shown(const FileTree& tree) {
  std::vector<std::string> out;
  for (std::size_t i : tree.visible()) out.push_back(tree.relative(tree.entries[i].path));
  return out;
}

TEST(FileTreeVisible, FoldedFoldersHideTheirDescendantsOnly) {
  struct Row {
    const char* root;
    std::vector<std::string> collapsed;
    std::vector<std::string> shown;
  };
  const std::vector<std::string> all = {"a", "a/b", "a/b/c.txt", "a/d.txt", "a/f.txt", "e", "e.txt"};
  // Only ancestors of an entry hide it. The walk up stops at the root, so "/srv" and "/" have no
  // effect, yet the root itself in the set hides everything. Under root ".", the fold "a" differs
  // from "./a".
  const Row rows[] = {
      {"w", {}, all},
      {"w", {"w/a"}, {"a", "e", "e.txt"}},
      {"w", {"w/a/b"}, {"a", "a/b", "a/d.txt", "a/f.txt", "e", "e.txt"}},
      {"w", {"w/a", "w/a/b"}, {"a", "e", "e.txt"}},
      {"w", {"w//a/"}, {"a", "e", "e.txt"}},         // compared component by component
      {"w", {"w/e.txt", "w/zzz"}, all},              // only ancestors count
      {"w", {"w"}, {}},                               // the set test comes before the root test
      {"w", {"a"}, all},
      {".", {"./a/b"}, {"a", "a/b", "a/d.txt", "a/f.txt", "e", "e.txt"}},
      {".", {"a"}, all},                              // a leading "." counts
      {"/srv/proj", {"/srv", "/"}, all},              // the walk ends at the root
      {"/srv/proj", {"/srv/proj/a"}, {"a", "e", "e.txt"}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::PrintToString(r.collapsed) + " under " + r.root);
    FileTree tree = sample(r.root);
    for (const auto& c : r.collapsed) tree.collapsed.insert(c);
    EXPECT_EQ(shown(tree), r.shown);
  }
}

// There are seven visible rows, so targets clamp to 0..6. For example, 9 - 1 = 8 becomes 6.
TEST(FileTreeSelection, MovesWithinTheVisibleRowsClamped) {
  struct Row {
    std::size_t from;
    std::ptrdiff_t delta;
    std::size_t to;
  };
  const Row rows[] = {{2, -5, 0}, {2, 100, 6}, {0, -1, 0}, {6, 1, 6}, {1, 3, 4}, {9, -1, 6}, {3, 0, 3}};
  for (const auto& r : rows) {
    FileTree tree = sample("w");
    tree.selected = r.from;
    tree.move_selection(r.delta);
    EXPECT_EQ(tree.selected, r.to) << r.from << " + " << r.delta;
  }
  FileTree folded = sample("w");
  folded.collapsed.insert("w/a");
  folded.move_selection(100);
  // With w/a folded only three rows stay visible, so +100 stops at row 2.
  EXPECT_EQ(folded.selected, 2u);
}

TEST(FileTreeSelection, SelectedEntryIsAVisibleRow) {
  FileTree tree = sample("w");
  tree.collapsed.insert("w/a");
  // Row 1 of the visible rows a, e, e.txt is w/e. Row 3 is past the end, so there is no selected
  // entry.
  tree.selected = 1;
  ASSERT_TRUE(tree.selected_entry());
  EXPECT_EQ(tree.selected_entry()->get().path, "w/e");
  tree.selected = 3;
  EXPECT_FALSE(tree.selected_entry());
}

TEST(FileTreeSelection, ToggleFoldsAndUnfoldsTheSelectedFolder) {
  FileTree tree = sample("w");
  tree.selected = 1;  // a/b
  tree.toggle_selected();
  EXPECT_THAT(shown(tree), testing::ElementsAre("a", "a/b", "a/d.txt", "a/f.txt", "e", "e.txt"));
  tree.selected = 0;
  tree.toggle_selected();
  EXPECT_THAT(shown(tree), testing::ElementsAre("a", "e", "e.txt"));
  EXPECT_EQ(tree.selected, 0u);
  tree.toggle_selected();
  // The inner folder keeps its own fold.
  EXPECT_THAT(shown(tree), testing::ElementsAre("a", "a/b", "a/d.txt", "a/f.txt", "e", "e.txt"));

  // Row 2 is now a/d.txt, a file. Toggling it changes nothing, so only a/b's fold remains.
  tree.selected = 2;  // a file
  tree.toggle_selected();
  EXPECT_EQ(tree.collapsed.size(), 1u);

  // A fold inserted in another spelling is recognised and removed.
  FileTree other = sample("w");
  other.collapsed.insert("w//a/");
  // `selected` starts at 0, which is row a.
  other.toggle_selected();
  EXPECT_TRUE(other.collapsed.empty());
}

}  // namespace
