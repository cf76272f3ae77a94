/*
 * Checks the embedded blob list holds exactly one entry, that find locates it by name and gives
 * nullptr for an unknown name, and that inflate reproduces the source file byte for byte.
 */
#include "embed/blob.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace embed {
std::span<const Blob> sample_blobs();
}

namespace {

TEST(Embed, InflatesToTheFileAsItWas) {
  const auto blobs = embed::sample_blobs();
  ASSERT_EQ(blobs.size(), 1u);
  const embed::Blob* b = embed::find(blobs, "sample.txt");
  ASSERT_NE(b, nullptr);
  std::ifstream in(std::string(PRAVELL_SOURCE_DIR) + "/tests/embed/sample.txt", std::ios::binary);
  const std::string expected{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(embed::inflate(*b), expected);
  EXPECT_EQ(embed::find(blobs, "other.txt"), nullptr);
}

}  // namespace
