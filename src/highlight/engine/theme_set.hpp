// The built-in theme set: the `.tmTheme` files embedded into the library, keyed by file name.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "embed/blob.hpp"
#include "highlight/engine/theme.hpp"

namespace highlight::engine {

// A set of compressed themes. The key of a theme is its file name without ".tmTheme"
// ("base16-ocean.dark"); blobs of other names are not themes and are left out. Themes stay
// compressed until taken out, so holding a set costs nothing.
struct ThemeSet {
  std::span<const embed::Blob> blobs;

  // Every key, in code-point order; the views live as long as the blobs' names.
  std::vector<std::string_view> keys() const;

  bool contains(std::string_view key) const;

  // The theme with exactly this key, inflated and read on this call (no other theme is touched);
  // none when the set has no such key. A theme that does not read is a fault of the embedded
  // data, reported with std::logic_error.
  std::optional<Theme> get(std::string_view key) const;
};

// The seven themes built into the library.
ThemeSet builtin_theme_set();

}  // namespace highlight::engine
