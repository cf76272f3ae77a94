// Component-wise path logic on the native byte strings of the paths.
#include "text/paths.hpp"

#include <algorithm>

#include "text/utf8.hpp"

namespace text {

// The returned views point into the bytes of `p`, so they are valid only while that string lives
// and is unchanged; same_path, strip_prefix and the others call it on `native()` of a path that
// outlives the vector.
std::vector<std::string_view> components(std::string_view p) {
  std::vector<std::string_view> out;
  components(p, out);
  return out;
}

// Example: "a//./b/" gives "a", "b"; "./a" gives ".", "a"; "/./a" gives "/", "a"; "//a" gives "/",
// "a"; "a/.." keeps ".."; the empty string gives nothing.
void components(std::string_view p, std::vector<std::string_view>& out) {
  out.clear();
  std::size_t i = 0;
  if (!p.empty() && p[0] == '/') {
    out.push_back(p.substr(0, 1));
    i = 1;
  }
  // Taken before the loop, because the loop's pushes would make `out` non-empty.
  const bool relative = out.empty();
  while (i < p.size()) {
    std::size_t j = p.find('/', i);
    if (j == std::string_view::npos) j = p.size();
    const std::string_view part = p.substr(i, j - i);
    // Empty parts come from repeated or trailing separators; "." survives only as the very first
    // bytes of a relative path.
    if (!part.empty() && (part != "." || (relative && i == 0))) out.push_back(part);
    i = j + 1;
  }
}

bool same_path(const Path& a, const Path& b) {
  return components(a.native()) == components(b.native());
}

namespace {

// A separator goes in only when `s` does not already end in one, which happens after the root "/"
// component, so "/" and "a" give "/a" rather than "//a"; an empty range gives the empty path.
Path join(const std::vector<std::string_view>& parts, std::size_t from, std::size_t to) {
  std::string s;
  for (std::size_t k = from; k < to; ++k) {
    if (!s.empty() && s.back() != '/') s.push_back('/');
    s.append(parts[k]);
  }
  return Path(s);
}

}  // namespace

// Example: path "/x//y/z", base "/x/" compare as ["/","x","y","z"] and ["/","x"], giving "y/z";
// equal paths give the empty path; the result is rebuilt from components, so doubled separators do
// not survive.
std::optional<Path> strip_prefix(const Path& path, const Path& base) {
  const auto p = components(path.native());
  const auto b = components(base.native());
  if (b.size() > p.size() || !std::equal(b.begin(), b.end(), p.begin())) return std::nullopt;
  return join(p, b.size(), p.size());
}

std::optional<std::string> file_name(const Path& path) {
  const auto parts = components(path.native());
  if (parts.empty()) return std::nullopt;
  const std::string_view last = parts.back();
  if (last == "/" || last == "." || last == "..") return std::nullopt;
  return std::string(last);
}

// Example: "a" gives the empty path, "/a" gives "/", and "a/.." gives "a", since ".." is not
// resolved.
std::optional<Path> parent(const Path& path) {
  const auto parts = components(path.native());
  if (parts.empty() || parts.back() == "/") return std::nullopt;
  return join(parts, 0, parts.size() - 1);
}

// Example: "archive.tar.gz" gives "gz"; ".bashrc" gives none; "a." gives an empty string, not
// none.
std::optional<std::string> extension(const Path& path) {
  const auto name = file_name(path);
  if (!name) return std::nullopt;
  const std::size_t dot = name->rfind('.');
  if (dot == std::string::npos || dot == 0) return std::nullopt;
  return name->substr(dot + 1);
}

std::string display(const Path& path) { return to_display(path.native()); }

// Byte-wise lexicographic comparison of the same component vectors that same_path uses, so two
// paths are equivalent here exactly when same_path holds.
bool PathLess::operator()(const Path& a, const Path& b) const {
  return components(a.native()) < components(b.native());
}

}  // namespace text
