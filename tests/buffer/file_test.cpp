/*
 * Tests loading a Buffer from a file and saving it back. The load tests expect the text split on
 * LF, with one CR dropped only right before an LF, a lone CR, a byte-order mark and control bytes
 * kept, and a final line end not making an extra line. A fresh load has the path as given, the
 * cursor at 0,0, modified false, no typing run and empty history. Failures come back as an error
 * value whose text() is compared exactly, and files that are not regular are refused. Saving joins
 * the lines with LF, always ends with one, and on success changes only the modified flag.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "buffer/buffer.hpp"
#include "tests/buffer/buffer_helpers.hpp"
#include "tests/support/temp_dir.hpp"
#include "tests/support/unprivileged.hpp"
#include "text/file_io.hpp"

namespace {

using buffer::Buffer;
using buffer_test::load;
using test_support::TempDir;

// "" and "\n" both give one empty line, and "a\r\r\n" gives "a\r" because only the CR just before
// the LF is dropped.
TEST(BufferLoad, LineEnds) {
  struct Row {
    std::string content;
    std::vector<std::string> lines;
  };
  const Row rows[] = {
      {"", {""}},
      {"\n", {""}},
      {"a\nb", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\n\n", {"a", ""}},
      {"\n\nb", {"", "", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb", {"a\rb"}},
      {"a\r", {"a\r"}},
      {"a\r\r\n", {"a\r"}},
      {"\r\n", {""}},
      {"\xEF\xBB\xBFx\ty\x01\n", {"\xEF\xBB\xBFx\ty\x01"}},  // a byte-order mark and control characters stay
      {"olá 😀\n", {"olá 😀"}},
  };
  TempDir dir;
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::PrintToString(r.content));
    const Buffer b = load(dir, r.content);
    EXPECT_EQ(b.lines, r.lines);
    // load writes its content to doc.txt inside the temporary folder.
    EXPECT_EQ(b.path, dir.path / "doc.txt");
    EXPECT_EQ(b.cursor_row, 0u);
    EXPECT_EQ(b.cursor_col, 0u);
    EXPECT_FALSE(b.modified);
    EXPECT_FALSE(b.typing_run);
    EXPECT_TRUE(b.undo_stack.empty());
    EXPECT_TRUE(b.redo_stack.empty());
  }
}

// The file is read in blocks of 64 KiB: a line end, a character or a fault across a block's edge.
TEST(BufferLoad, AcrossReadBlocks) {
  const std::size_t block = 65536;
  // With block - 1 bytes of 'a', the CR is the last byte of the first block and the LF is the
  // first byte of the second.
  const std::string a(block - 1, 'a');
  const std::string b(block - 2, 'b');  // the line feed ends the block but one byte
  struct Row {
    const char* what;
    std::string content;
    std::vector<std::string> lines;
  };
  const Row rows[] = {
      {"CR and LF in two blocks", a + "\r\nx", {a, "x"}},
      {"a character in two blocks", b + "\n" + "\u00E9z", {b, "\u00E9z"}},
      {"a line over three blocks", std::string(3 * block, 'c') + "\n", {std::string(3 * block, 'c')}},
      {"a final CR in the next block", a + "\r", {a + "\r"}},
  };
  TempDir dir;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(load(dir, r.content).lines, r.lines);
  }
  // The lead byte 0xC3 is the last byte of the file, so the sequence has no continuation byte and
  // loading must fail.
  ASSERT_TRUE(text::write_file(dir.path / "bad.txt", b + "\n\xC3"));
  EXPECT_EQ(Buffer::from_path(dir.path / "bad.txt").error().text(), "stream did not contain valid UTF-8");
  // 0xC3 ends the first block and 0xA9 starts the next, so the pair must be decoded across the
  // edge.
  ASSERT_TRUE(text::write_file(dir.path / "cut.txt", a + "\xC3\xA9"));  // valid only as a whole
  EXPECT_EQ(Buffer::from_path(dir.path / "cut.txt")->lines, std::vector<std::string>{a + "\u00E9"});
}

TEST(BufferLoad, PathIsKeptAsGiven) {
  TempDir dir;
  // Called only to create doc.txt.
  load(dir, "x");
  const auto given = dir.path / "." / "doc.txt";
  // The "." component is kept, so the stored path is not normalized.
  EXPECT_EQ(Buffer::from_path(given)->path->native(), given.native());
}

// System errors keep their message and error number, invalid UTF-8 has a fixed text, and a FIFO or
// a device is refused as "não é um arquivo regular".
TEST(BufferLoad, Failures) {
  TempDir dir;
  const auto bad = dir.path / "bad.txt";
  ASSERT_TRUE(text::write_file(bad, "ok\n\xC3("));
  const auto fifo = dir.path / "pipe";
  // The named pipe must exist, or the FIFO row would test a missing file instead.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Row {
    std::filesystem::path path;
    const char* text;
  };
  const Row rows[] = {
      {dir.path / "missing.txt", "No such file or directory (os error 2)"},
      {dir.path, "Is a directory (os error 21)"},
      {bad, "stream did not contain valid UTF-8"},
      {fifo, "não é um arquivo regular"},  // refused before any read, so it cannot block
      {"/dev/zero", "não é um arquivo regular"},
  };
  for (const auto& r : rows) {
    const auto b = Buffer::from_path(r.path);
    ASSERT_FALSE(b) << r.path;
    EXPECT_EQ(b.error().text(), r.text) << r.path;
  }
}

// An empty file saves as one LF. CRLF files save with LF only, since loading already dropped the
// CRs. A trailing lone CR stays in the line and gets an LF after it.
TEST(BufferSave, LinesJoinedByLineFeedsWithOneAtTheEnd) {
  struct Row {
    std::string content;
    std::string saved;
  };
  const Row rows[] = {
      {"", "\n"},
      {"a", "a\n"},
      {"a\nb\n", "a\nb\n"},
      {"a\r\nb\r\n", "a\nb\n"},
      {"a\r", "a\r\n"},
      {"a\n\n", "a\n\n"},
      {"\xEF\xBB\xBFx", "\xEF\xBB\xBFx\n"},
  };
  TempDir dir;
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::PrintToString(r.content));
    Buffer b = load(dir, r.content);
    ASSERT_TRUE(b.save());  // also when nothing was modified
    // The file is read back raw, so the bytes are compared exactly.
    EXPECT_EQ(text::read_file(*b.path).value(), r.saved);
  }
}

// Saving clears modified but leaves the typing run, the undo step and the cursor as they were.
TEST(BufferSave, ClearsModifiedAndNothingElse) {
  TempDir dir;
  Buffer b = load(dir, "ab\n");
  b.insert_char('x');
  ASSERT_TRUE(b.save());
  EXPECT_FALSE(b.modified);
  EXPECT_EQ(text::read_file(*b.path).value(), "xab\n");
  EXPECT_TRUE(b.typing_run);
  EXPECT_EQ(b.undo_stack.size(), 1u);
  EXPECT_EQ(b.cursor_col, 1u);
  // The typing run stays open across the save.
  b.insert_char('y');
  // Still one step, so 'y' joined the run that 'x' opened before the save.
  EXPECT_EQ(b.undo_stack.size(), 1u);
}

// insert_str keeps the LF inside the single line, and saving writes it as-is, so reading the file
// back gives two lines.
TEST(BufferSave, LineFeedInsideALineBecomesALineOfTheFile) {
  TempDir dir;
  Buffer b = load(dir, "end");
  b.insert_str("one\ntwo ");
  ASSERT_EQ(b.lines.size(), 1u);
  ASSERT_TRUE(b.save());
  EXPECT_EQ(Buffer::from_path(*b.path)->lines, (std::vector<std::string>{"one", "two end"}));
}

// Each failed save returns an error and leaves modified true. With no path the error is "arquivo
// sem caminho".
TEST(BufferSave, FailuresLeaveModifiedAsItWas) {
  TempDir dir;
  Buffer b = load(dir, "a");
  b.insert_char('x');

  struct Row {
    std::optional<std::filesystem::path> path;
    const char* text;
  };
  const Row rows[] = {
      {std::nullopt, "arquivo sem caminho"},
      {dir.path / "no" / "such" / "folder.txt", "No such file or directory (os error 2)"},
      {dir.path, "Is a directory (os error 21)"},
      {"/dev/full", "não é um arquivo regular"},  // a device is never opened for writing
  };
  for (const auto& r : rows) {
    // Each row points the same modified buffer at a new target.
    b.path = r.path;
    const auto saved = b.save();
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error().text(), r.text);
    EXPECT_TRUE(b.modified);
  }
  b.path.reset();
  // The no-path error reports its kind as NotFound.
  EXPECT_EQ(b.save().error().kind_name(), "NotFound");
  // Saving into a missing folder does not create any of the folders on the way.
  EXPECT_FALSE(std::filesystem::exists(dir.path / "no"));
}

// The folder is mode 0555, so creating new.txt inside must fail with EACCES, and modified must
// stay set.
TEST(BufferSave, ReadOnlyFolder) {
  TempDir dir;
  Buffer b = load(dir, "a");
  b.insert_char('x');
  b.path = dir.path / "locked" / "new.txt";
  std::filesystem::create_directory(dir.path / "locked");
  ::chmod(dir.path.c_str(), 0755);
  ::chmod((dir.path / "locked").c_str(), 0555);
  // The outcome and the flag are folded into one string inside the callback, so both can be
  // checked after it returns.
  const auto seen = test_support::run_unprivileged([&] {
    const auto saved = b.save();
    return (saved ? std::string("saved") : saved.error().text()) + (b.modified ? " modified" : "");
  });
  // An empty result means the run could not drop root, and root would bypass the folder's
  // permissions.
  if (!seen) GTEST_SKIP() << "cannot give up root's permission override";
  EXPECT_EQ(*seen, "Permission denied (os error 13) modified");
}

}  // namespace
