// Path helpers with the system's one notion of equality: component by component, where repeated
// separators, a trailing separator and inner "." components count for nothing, a leading "." counts,
// and nothing is made absolute or resolved.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace text {

using Path = std::filesystem::path;

// The components as they compare: "/" first for an absolute path, "." only as the first component
// of a relative one, ".." kept.
std::vector<std::string_view> components(std::string_view path);
// The same into `out`, reusing its storage: for loops over many paths.
void components(std::string_view path, std::vector<std::string_view>& out);

bool same_path(const Path& a, const Path& b);

// The rest of `path` after `base` when `base` is a leading part of it, component by component.
std::optional<Path> strip_prefix(const Path& path, const Path& base);

// The final component when it is a normal name; none for a root, "." or "..".
std::optional<std::string> file_name(const Path& path);

// The path without its final component ("" for a bare name); none for a root or the empty path.
std::optional<Path> parent(const Path& path);

// The text after the last dot of the file name; none without a dot or when the only dot leads.
std::optional<std::string> extension(const Path& path);

// The path as given, with invalid UTF-8 shown as U+FFFD.
std::string display(const Path& path);

// Orders paths by their components, consistently with `same_path`; for sets of paths.
struct PathLess {
  bool operator()(const Path& a, const Path& b) const;
};

}  // namespace text
