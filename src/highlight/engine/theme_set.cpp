// Keys and lazy reading of the embedded themes.
#include "highlight/engine/theme_set.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace embed {
// The embedded blobs that builtin_theme_set wraps.
std::span<const Blob> theme_blobs();
}

namespace highlight::engine {
namespace {

constexpr std::string_view SUFFIX = ".tmTheme";

// The theme key of a blob, or nothing when the blob is not a theme.
std::optional<std::string_view> key_of(const embed::Blob& blob) {
  // `<=` rejects a name that is only ".tmTheme", which would give an empty key;
  // "base16-ocean.dark.tmTheme" yields "base16-ocean.dark". The suffix test is case-sensitive.
  if (blob.name.size() <= SUFFIX.size() || !blob.name.ends_with(SUFFIX)) return std::nullopt;
  return blob.name.substr(0, blob.name.size() - SUFFIX.size());
}

const embed::Blob* find_theme(std::span<const embed::Blob> blobs, std::string_view key) {
  for (const embed::Blob& blob : blobs) {
    // A blob that is not a theme gives nullopt, which never equals a key; with duplicate keys the
    // first blob wins.
    if (key_of(blob) == key) return &blob;
  }
  return nullptr;
}

}  // namespace

std::vector<std::string_view> ThemeSet::keys() const {
  std::vector<std::string_view> keys;
  for (const embed::Blob& blob : blobs) {
    if (auto key = key_of(blob)) keys.push_back(*key);
  }
  // Sorted by string_view comparison, byte by byte.
  std::ranges::sort(keys);
  return keys;
}

bool ThemeSet::contains(std::string_view key) const { return find_theme(blobs, key) != nullptr; }

std::optional<Theme> ThemeSet::get(std::string_view key) const {
  const embed::Blob* blob = find_theme(blobs, key);
  if (!blob) return std::nullopt;
  // Nothing is cached: every call inflates and parses the blob again, so callers should keep the
  // Theme they get.
  auto theme = parse_tmtheme(embed::inflate(*blob));
  if (!theme) throw std::logic_error("tema embutido ilegível: " + std::string(key) + ": " + theme.error());
  return std::move(*theme);
}

ThemeSet builtin_theme_set() { return ThemeSet{embed::theme_blobs()}; }

}  // namespace highlight::engine
