/*
 * Checks the path helpers component by component. same_path ignores repeated and trailing
 * separators and a "." after the first component. It does not ignore a leading "." or a root, does
 * not resolve "..", and treats case as a difference. The file name, parent and extension come from
 * the final component, components refills a caller's list, and display shows invalid bytes as
 * U+FFFD.
 */
#include "text/paths.hpp"

#include <gtest/gtest.h>

namespace {

using text::Path;

TEST(Paths, EqualityComponentByComponent) {
  struct Row {
    const char* a;
    const char* b;
    bool equal;
  };
  const Row rows[] = {
      {"a/b", "a/b", true},   {"a//b", "a/b", true},     {"a/b/", "a/b", true},
      {"a/./b", "a/b", true}, {"./a", "a", false},        {"/a", "a", false},
      {"a/../b", "b", false}, {"", ".", false},           {"a/b/.", "a/b", true},
      {"/", "//", true},      {"A", "a", false},
  };
  for (const auto& r : rows) EXPECT_EQ(text::same_path(r.a, r.b), r.equal) << r.a << " vs " << r.b;
}

TEST(Paths, FinalComponentParentAndExtension) {
  struct Row {
    const char* path;
    std::optional<std::string> name;
    std::optional<std::string> parent;
    std::optional<std::string> ext;
  };
  // A final "." or ".." has no file name, yet still has a parent; only "/" and the empty path have
  // none. A leading dot alone is no extension, while a trailing dot gives an empty one.
  const Row rows[] = {
      {"src/main.rs", "main.rs", "src", "rs"},
      {"main", "main", "", std::nullopt},
      {".bashrc", ".bashrc", "", std::nullopt},
      {"a/notes.", "notes.", "a", ""},
      {"a/x.tar.gz", "x.tar.gz", "a", "gz"},
      {"/", std::nullopt, std::nullopt, std::nullopt},
      {".", std::nullopt, "", std::nullopt},
      {"a/..", std::nullopt, "a", std::nullopt},
      {"/etc", "etc", "/", std::nullopt},
      {"", std::nullopt, std::nullopt, std::nullopt},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.path);
    EXPECT_EQ(text::file_name(r.path), r.name);
    const auto p = text::parent(r.path);
    EXPECT_EQ(p ? std::optional<std::string>(p->native()) : std::nullopt, r.parent);
    EXPECT_EQ(text::extension(r.path), r.ext);
  }
}

TEST(Paths, ComponentsIntoAReusedList) {
  // The stale entry shows that components clears the list before filling it. The root comes out as
  // "/", empty and "." parts after it are dropped, and a leading "." is kept.
  std::vector<std::string_view> parts = {"stale"};
  text::components("/a//b/./c/", parts);
  EXPECT_EQ(parts, (std::vector<std::string_view>{"/", "a", "b", "c"}));
  text::components("./x", parts);
  EXPECT_EQ(parts, (std::vector<std::string_view>{".", "x"}));
}

TEST(Paths, StripPrefix) {
  EXPECT_EQ(text::strip_prefix("/srv/proj/a/b.txt", "/srv/proj")->native(), "a/b.txt");
  EXPECT_EQ(text::strip_prefix("./src/a.txt", ".")->native(), "src/a.txt");
  EXPECT_EQ(text::strip_prefix("src", "src")->native(), "");
  // src2 is not under src, because the prefix must match whole components rather than text. An
  // empty prefix leaves the path whole.
  EXPECT_FALSE(text::strip_prefix("src2/a", "src"));
  EXPECT_EQ(text::strip_prefix("a/b", "")->native(), "a/b");
}

TEST(Paths, DisplayReplacesInvalidBytes) {
  EXPECT_EQ(text::display(Path("a/\xFF.txt")), "a/\uFFFD.txt");
}

}  // namespace
