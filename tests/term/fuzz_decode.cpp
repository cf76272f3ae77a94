// libFuzzer entry for the key decoder: any bytes, split anywhere, must decode without fault and use
// all the bytes once nothing more is coming.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "term/decode.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::vector<term::KeyEvent> keys;
  if (term::decode(bytes, true, keys) != bytes.size()) std::abort();
  // The same bytes fed as two reads, as the input loop would.
  const std::size_t cut = size == 0 ? 0 : data[0] % (size + 1);
  std::string pending = bytes.substr(0, cut);
  keys.clear();
  pending.erase(0, term::decode(pending, false, keys));
  pending += bytes.substr(cut);
  pending.erase(0, term::decode(pending, false, keys));
  if (term::decode(pending, true, keys) != pending.size()) std::abort();
  return 0;
}
