/*
 * Checks the file helpers on a fresh temporary folder: a write and read back with truncation,
 * errors carrying the system message and number, bytes that are not UTF-8, and special files that
 * must be refused at once.
 */
#include "text/file_io.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/support/temp_dir.hpp"

namespace {

TEST(FileIo, WriteThenReadBack) {
  test_support::TempDir dir;
  const auto p = dir.path / "a.txt";
  ASSERT_TRUE(text::write_file(p, "olá\n"));
  EXPECT_EQ(text::read_text_file(p).value(), "olá\n");
  // The second write must cut the file to its new content, so both the text and file_size see
  // exactly one byte.
  ASSERT_TRUE(text::write_file(p, "x"));  // truncates
  EXPECT_EQ(text::read_file(p).value(), "x");
  EXPECT_EQ(text::file_size(p).value(), 1u);
}

TEST(FileIo, Failures) {
  test_support::TempDir dir;
  EXPECT_EQ(text::read_file(dir.path / "missing").error().text(), "No such file or directory (os error 2)");
  EXPECT_EQ(text::read_file(dir.path).error().text(), "Is a directory (os error 21)");
  EXPECT_EQ(text::write_file(dir.path / "no" / "x", "a").error().text(),
            "No such file or directory (os error 2)");

  const auto bad = dir.path / "bad.txt";
  // write_file takes any bytes; only read_text_file checks them as UTF-8 and refuses the 0xFF.
  ASSERT_TRUE(text::write_file(bad, "a\xFF"));
  EXPECT_EQ(text::read_text_file(bad).error(), text::IoError::invalid_utf8());
}

TEST(FileIo, NamedPipeIsRefusedWithoutBlocking) {
  test_support::TempDir dir;
  const auto fifo = dir.path / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Opening a FIFO for reading would wait for a writer that never comes; read_file must refuse it
  // as not a regular file, and /dev/zero, which never ends, the same way.
  EXPECT_EQ(text::read_file(fifo).error(), text::IoError::not_a_regular_file());
  EXPECT_EQ(text::read_file("/dev/zero").error(), text::IoError::not_a_regular_file());
}

}  // namespace
