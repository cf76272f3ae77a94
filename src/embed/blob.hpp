// Data files embedded into the programs at build time, each compressed with zlib.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace embed {

struct Blob {
  std::string_view name;  // the file's name, without its folder
  std::span<const unsigned char> compressed;
  std::size_t size;  // bytes after inflating
};

// The blob's content. Embedded data is checked when it is built, so a failure here is a fault.
std::string inflate(const Blob& blob);

// The blob with the given name in a set, or nullptr.
const Blob* find(std::span<const Blob> blobs, std::string_view name);

}  // namespace embed
