// Inflating embedded blobs.
#include "embed/blob.hpp"

#include <stdexcept>
#include <zlib.h>

namespace embed {

std::string inflate(const Blob& blob) {
  std::string out(blob.size, '\0');
  // uncompress writes into the presized string and stores the number of bytes produced in size.
  // Any zlib error, or a count other than the recorded size, throws.
  uLongf size = static_cast<uLongf>(out.size());
  const int rc = ::uncompress(reinterpret_cast<Bytef*>(out.data()), &size, blob.compressed.data(),
                              static_cast<uLong>(blob.compressed.size()));
  if (rc != Z_OK || size != blob.size) {
    throw std::logic_error("dados embutidos corrompidos: " + std::string(blob.name));
  }
  return out;
}

// A linear search by exact name. With duplicate names, the first one wins.
const Blob* find(std::span<const Blob> blobs, std::string_view name) {
  for (const Blob& b : blobs) {
    if (b.name == name) return &b;
  }
  return nullptr;
}

}  // namespace embed
