/*
 * Checks FileTree::relative and FileTree::search on trees built by hand, without touching the
 * disk. `relative` strips the root one path component at a time and turns invalid UTF-8 bytes into
 * U+FFFD. `search` keeps the file entries whose lower-cased relative path contains the lower-cased
 * query's characters in order, at most 200 of them, in entry order. The last test recomputes each
 * expected result with text::to_lower and text::decode, as an independent reference.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/file_tree.hpp"
#include "tests/files/tree_helpers.hpp"
#include "text/case.hpp"
#include "text/utf8.hpp"

namespace {

using files::FileTree;
using tree_test::hand_built;

TEST(FileTreeRelative, RemovesTheRootComponentByComponent) {
  struct Row {
    const char* root;
    const char* path;
    const char* relative;
  };
  // A shared text prefix is not enough: "/srv/proj2/a" is not under "/srv/proj" and comes back
  // whole. Empty components are ignored, so "w//x" under "w/" gives "x".
  const Row rows[] = {
      {"/srv/proj", "/srv/proj/a/b.txt", "a/b.txt"},
      {"/srv/proj", "/srv/proj", ""},
      {"/srv/proj", "/srv/proj2/a", "/srv/proj2/a"},
      {"src", "src2/a", "src2/a"},
      {".", "./src/a.txt", "src/a.txt"},
      {"w/", "w//x", "x"},
      {"w", "w/\xFF.txt", "\uFFFD.txt"},
      {"w", "v/\xFF", "v/\uFFFD"},
  };
  for (const auto& r : rows) {
    // Only `root` matters to `relative`; the entry list and the fold set stay empty.
    const FileTree tree{r.root, {}, {}, 0, 0};
    EXPECT_EQ(tree.relative(r.path), r.relative) << r.path << " under " << r.root;
  }
}

// Search results as their native path strings, in the order search returned them.
std::vector<std::string> found(const FileTree& tree, std::string_view query) {
  std::vector<std::string> out;
  for (const auto& p : tree.search(query)) out.push_back(p.native());
  return out;
}

TEST(FileTreeSearch, OrderedSubsequenceOfTheLowerCasedRelativePath) {
  // Six files, plus README.md, which makes seven, under three folders.
  const FileTree tree = hand_built("/srv/proj", {"lib/", "lib/memory.txt", "a/", "a/b", "src/", "src/project.rs",
                                                 "Ébano/", "Ébano/ÇA.txt", "ΟΔΟΣ", "ΟΣΑ", "README.md"});
  struct Row {
    const char* query;
    std::vector<std::string> paths;  // relative to the root
  };
  const Row rows[] = {
      {"MR", {"lib/memory.txt"}},
      {"ba", {"Ébano/ÇA.txt"}},  // not a/b: the order of the characters matters
      {"ab", {"a/b"}},
      {"proj", {"src/project.rs"}},  // the root's own text is not searched
      {"ébça", {"Ébano/ÇA.txt"}},
      {"ÉBANO", {"Ébano/ÇA.txt"}},
      {"lib", {"lib/memory.txt"}},  // folders are never results
      {"ΟΣ", {"ΟΔΟΣ"}},            // each side's final sigma is its own: "ος" is not in "οσα"
      {"σα", {"ΟΣΑ"}},
      {"zz", {}},
      {"readme.md", {"README.md"}},
  };
  for (const auto& r : rows) {
    std::vector<std::string> expected;
    for (const auto& p : r.paths) expected.push_back("/srv/proj/" + p);
    EXPECT_EQ(found(tree, r.query), expected) << r.query;
  }
  // An empty query matches each of the seven files and none of the folders.
  EXPECT_EQ(found(tree, "").size(), 7u);
}

TEST(FileTreeSearch, KeepsTheFirstTwoHundredInTreeOrder) {
  FileTree tree = hand_built("w", {"d/"});
  for (int i = 0; i < 250; ++i) {
    // Interleaves 250 matching names with 250 others, all files one level down.
    tree.entries.push_back(files::Entry{tree_test::numbered("w/d/match", 1000 + i), 1, false});
    tree.entries.push_back(files::Entry{tree_test::numbered("w/d/other", 1000 + i), 1, false});
  }
  // "mch" is an ordered subsequence of "match" but not of "other", so 250 entries match and the
  // first 200 are kept: match1000..match1199.
  const auto hits = found(tree, "mch");
  ASSERT_EQ(hits.size(), 200u);
  EXPECT_EQ(hits.front(), "w/d/match1000");
  EXPECT_EQ(hits.back(), "w/d/match1199");
  EXPECT_EQ(found(tree, "").size(), 200u);
  // With no filter, the 200 rows alternate match and other, so the 200th row is other1099.
  EXPECT_EQ(found(tree, "").back(), "w/d/other1099");
}

// The search reads the relative text off the path's bytes where it can; whatever the spelling of
// the root and of the entries, it must keep exactly the files whose `relative` text matches.
TEST(FileTreeSearch, SameResultWhateverTheSpellingOfThePaths) {
  const char* roots[] = {"w", "w/", "w//", "w/.", "./w", "/", "w/sub"};
  const char* paths[] = {"w/MR.txt", "w//mr.txt", "w/./m/r", "w/sub/x/MR", "./w/mr", "/w/mr", "wm/r",
                         "w/\xFFm\xFFr", "w/Ωm/R", "w/sub/", "w/sub"};
  const char* queries[] = {"mr", "wmr", "sm", "ωmr", "/", "."};
  for (const char* root : roots) {
    FileTree tree{root, {}, {}, 0, 0};
    for (const char* p : paths) tree.entries.push_back(files::Entry{p, 0, false});
    for (const char* q : queries) {
      std::vector<std::string> expected;
      // The query is lower-cased before decoding, so each multi-byte letter compares as a single
      // code point.
      const std::u32string wanted = text::decode(text::to_lower(q));
      for (const auto& e : tree.entries) {
        const std::u32string rel = text::decode(text::to_lower(tree.relative(e.path)));
        std::size_t at = 0;
        bool ok = true;
        for (char32_t c : wanted) {
          while (at < rel.size() && rel[at] != c) ++at;
          // Reaching the end of the path text before finding a character means that query
          // character is missing.
          if (at == rel.size()) {
            ok = false;
            break;
          }
          ++at;
        }
        if (ok) expected.push_back(e.path.native());
      }
      EXPECT_EQ(found(tree, q), expected) << q << " under " << root;
    }
  }
}

}  // namespace
