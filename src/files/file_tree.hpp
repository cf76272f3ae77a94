// A workspace folder as a flat pre-order list of its files and folders, with folding, a selected
// row and quick-open search. The file system is read only by `load`; every query works on `entries`.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <ranges>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "files/entry.hpp"
#include "text/paths.hpp"

namespace files {

inline constexpr std::size_t MAX_ENTRIES = 4000;
inline constexpr std::size_t MAX_DEPTH = 10;
inline constexpr std::size_t MAX_SEARCH_RESULTS = 200;

struct FileTree {
  // The workspace folder exactly as passed to `load`; not itself an entry.
  text::Path root;
  // Pre-order: each folder is directly followed by its contents; folders before files at every level.
  std::vector<Entry> entries;
  // Folded folders, compared component by component.
  std::set<text::Path, text::PathLess> collapsed;
  // An index into `visible()`, not into `entries`.
  std::size_t selected = 0;
  // The first row the terminal explorer shows; only the terminal program changes it.
  std::size_t offset = 0;

  // Lists the folder and everything below it within the limits. Never fails: what cannot be
  // listed is left out.
  static FileTree load(const text::Path& root);

  // Indices into `entries`, ascending, of the rows not hidden by a folded ancestor.
  std::vector<std::size_t> visible() const;
  void move_selection(std::ptrdiff_t delta);
  std::optional<std::reference_wrapper<const Entry>> selected_entry() const;
  void toggle_selected();

  // The path's display text with the root removed from its front; the whole path outside the root.
  std::string relative(const text::Path& path) const;
  // Paths of the files whose relative path holds the query's characters in order, ignoring case;
  // at most MAX_SEARCH_RESULTS, in tree order.
  std::vector<text::Path> search(std::string_view query) const;

 private:
  // The paths of all entries that are not folders, in entry order; a view, so that a search does
  // not copy every path of the tree in every frame.
  auto all_files() const {
    return entries | std::views::filter([](const Entry& e) { return !e.is_dir; }) |
           std::views::transform([](const Entry& e) -> const text::Path& { return e.path; });
  }
};

}  // namespace files
