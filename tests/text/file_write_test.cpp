// Saving: a failed save leaves the old file exactly as it was and nothing beside it; a save keeps the
// file's permission bits, owner, links and hard links; what is not a regular file is refused at once.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_dir.hpp"
#include "tests/support/unprivileged.hpp"
#include "text/file_io.hpp"

namespace {

namespace fs = std::filesystem;
using test_support::read_bytes;
using test_support::TempDir;

// Writes past `bytes` fail with EFBIG while this lives: a full disk that any user can make.
struct FileSizeLimit {
  // kept holds the limits found at construction, so the destructor puts them back exactly.
  rlimit kept{};
  // SIGXFSZ is ignored first, so a write past the limit fails with EFBIG instead of ending the
  // process. Only the soft limit changes; the hard limit stays as found so it can be raised back.
  explicit FileSizeLimit(rlim_t bytes) {
    ::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &kept);
    const rlimit limit{bytes, kept.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &kept);
    ::signal(SIGXFSZ, SIG_DFL);
  }
};

// A 64 KiB tmpfs; skipped where the process may not mount.
struct SmallDisk {
  TempDir dir;
  bool mounted = false;
  // mount needs privilege; when it fails mounted stays false and the test skips. The members are
  // destroyed after this destructor body, so the tmpfs is detached before TempDir removes the
  // folder.
  SmallDisk() { mounted = ::mount("tmpfs", dir.path.c_str(), "tmpfs", 0, "size=64k") == 0; }
  ~SmallDisk() {
    if (mounted) ::umount2(dir.path.c_str(), MNT_DETACH);
  }
};

// Numbered lines of 40 fill characters, cut to exactly bytes: text_of(18000, 'a') is 18000 bytes,
// so the sizes against the limits below are exact.
std::string text_of(std::size_t bytes, char fill) {
  std::string s;
  for (std::size_t line = 0; s.size() < bytes; ++line) s += std::string(40, fill) + std::to_string(line) + "\n";
  s.resize(bytes);
  return s;
}

// Sorted so the comparison does not depend on directory order; used to see that a save leaves no
// extra file behind.
std::vector<std::string> names_in(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// st is zero-initialised, so a failed stat gives inode 0.
ino_t inode_of(const fs::path& p) {
  struct stat st {};
  ::stat(p.c_str(), &st);
  return st.st_ino;
}

// The old 18000 bytes fit under the 20000-byte limit set after the file exists, while the
// 30000-byte new text passes it. In both rounds the old bytes and the name list must be unchanged,
// and with two links both names must still share one inode.
TEST(WriteFile, FailedWriteLeavesTheOldFileAndNothingElse) {
  const std::string old_text = text_of(18000, 'a');
  const std::string new_text = text_of(30000, 'b');
  for (const bool hard_linked : {false, true}) {
    SCOPED_TRACE(hard_linked ? "two hard links: written in place" : "one link: replaced");
    TempDir dir;
    const fs::path file = dir.write("doc.txt", old_text);
    if (hard_linked) fs::create_hard_link(file, dir.path / "other.txt");
    const auto before = names_in(dir.path);
    {
      // The limit lives only in this block, so reading back and the following rounds run without
      // it.
      const FileSizeLimit limit(20000);
      const auto written = text::write_file(file, new_text);
      ASSERT_FALSE(written);
      EXPECT_EQ(written.error().text(), "File too large (os error 27)");
    }
    // EXPECT_TRUE on == keeps the 18000 bytes out of the failure message.
    EXPECT_TRUE(read_bytes(file) == old_text) << "the old text was changed";
    EXPECT_EQ(names_in(dir.path), before);
    if (hard_linked) {
      EXPECT_EQ(inode_of(file), inode_of(dir.path / "other.txt"));
    }
  }
}

// The 64 KiB tmpfs holds 65536 bytes; 18000 old bytes plus 60000 new make 78000, which cannot fit.
TEST(WriteFile, FullDiskLeavesTheOldFile) {
  SmallDisk disk;
  if (!disk.mounted) GTEST_SKIP() << "cannot mount a tmpfs here";
  const std::string old_text = text_of(18000, 'a');
  for (const bool hard_linked : {false, true}) {
    SCOPED_TRACE(hard_linked ? "two hard links" : "one link");
    const fs::path file = disk.dir.path / "doc.txt";
    // Clears the second link, if any, so each round starts from the same state.
    fs::remove_all(disk.dir.path / "other.txt");
    ASSERT_TRUE(text::write_file(file, old_text));
    if (hard_linked) fs::create_hard_link(file, disk.dir.path / "other.txt");
    const auto before = names_in(disk.dir.path);
    const auto written = text::write_file(file, old_text + text_of(60000, 'b'));
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().text(), "No space left on device (os error 28)");
    EXPECT_TRUE(read_bytes(file) == old_text) << "the old text was changed";
    EXPECT_EQ(names_in(disk.dir.path), before);
    // What fits is still saved.
    ASSERT_TRUE(text::write_file(file, "short\n"));
    EXPECT_EQ(read_bytes(file), "short\n");
  }
}

// One folder is reused through every step, so the last check lists every name the steps made.
TEST(WriteFile, KeepsModeLinksAndHardLinks) {
  TempDir dir;
  const fs::path file = dir.write("doc.txt", "old\n");
  ::chmod(file.c_str(), 0640);
  ASSERT_TRUE(text::write_file(file, "new\n"));
  struct stat st {};
  ::stat(file.c_str(), &st);
  EXPECT_EQ(st.st_mode & 07777, 0640u);

  fs::create_directory(dir.path / "real");
  const fs::path target = dir.write("real/target.txt", "old\n");
  // The relative target resolves from the link's folder; after the save link.txt must still be a
  // link, with the text written into the target.
  fs::create_symlink("real/target.txt", dir.path / "link.txt");
  ASSERT_TRUE(text::write_file(dir.path / "link.txt", "through the link\n"));
  EXPECT_TRUE(fs::is_symlink(dir.path / "link.txt"));
  EXPECT_EQ(read_bytes(target), "through the link\n");

  // The link points to a file that does not exist; the save must create real/made.txt and keep the
  // link.
  fs::create_symlink("real/made.txt", dir.path / "dangling.txt");
  ASSERT_TRUE(text::write_file(dir.path / "dangling.txt", "made\n"));
  EXPECT_TRUE(fs::is_symlink(dir.path / "dangling.txt"));
  EXPECT_EQ(read_bytes(dir.path / "real" / "made.txt"), "made\n");

  fs::create_hard_link(file, dir.path / "second.txt");
  ASSERT_TRUE(text::write_file(file, "both\n"));
  EXPECT_EQ(read_bytes(dir.path / "second.txt"), "both\n");
  EXPECT_EQ(inode_of(file), inode_of(dir.path / "second.txt"));
  // A shorter text must cut the shared file, so the other name also reads just "x".
  ASSERT_TRUE(text::write_file(file, "x"));  // shorter than before: cut to the new size
  EXPECT_EQ(read_bytes(dir.path / "second.txt"), "x");

  EXPECT_EQ(names_in(dir.path),
            (std::vector<std::string>{"dangling.txt", "doc.txt", "link.txt", "real", "second.txt"}));
}

TEST(WriteFile, KeepsTheOwnerWhereItMay) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  TempDir dir;
  const fs::path file = dir.write("doc.txt", "old\n");
  // Only root can give the file to NOBODY; the save must then keep that owner and group.
  ASSERT_EQ(::chown(file.c_str(), test_support::NOBODY, test_support::NOBODY), 0);
  ASSERT_TRUE(text::write_file(file, "new\n"));
  struct stat st {};
  ::stat(file.c_str(), &st);
  EXPECT_EQ(st.st_uid, test_support::NOBODY);
  EXPECT_EQ(st.st_gid, test_support::NOBODY);
  EXPECT_EQ(read_bytes(file), "new\n");
}

// The folder is open to every user and the file is read-only, so only the file's own bits stand in
// the way; the save must fail with EACCES and leave the old text.
TEST(WriteFile, ReadOnlyFileInAWritableFolderIsNotReplaced) {
  TempDir dir;
  ::chmod(dir.path.c_str(), 0777);
  const fs::path file = dir.write("doc.txt", "old\n");
  ::chmod(file.c_str(), 0444);
  // Runs the save as NOBODY when the tests run as root, or directly otherwise, returning either
  // "saved" or the error text.
  const auto seen = test_support::run_unprivileged([&] {
    const auto written = text::write_file(file, "new\n");
    return written ? std::string("saved") : written.error().text();
  });
  // An empty result comes only when root's rights could not be given up.
  if (!seen) GTEST_SKIP() << "cannot give up root's permission override";
  EXPECT_EQ(*seen, "Permission denied (os error 13)");
  EXPECT_EQ(read_bytes(file), "old\n");
}

TEST(WriteFile, WhatIsNotARegularFileIsRefusedWithoutBlocking) {
  TempDir dir;
  const fs::path fifo = dir.path / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_symlink("pipe", dir.path / "to-pipe");

  const fs::path socket_path = dir.path / "sock";
  const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", socket_path.c_str());
  // bind creates the socket file at socket_path, giving a name that is neither regular file nor
  // directory.
  ASSERT_EQ(::bind(s, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);

  struct Row {
    fs::path path;
    text::IoError error;
  };
  // The link to the FIFO is followed and refused like the FIFO itself; a directory gives EISDIR
  // rather than not_a_regular_file.
  const Row rows[] = {
      {fifo, text::IoError::not_a_regular_file()},
      {dir.path / "to-pipe", text::IoError::not_a_regular_file()},
      {socket_path, text::IoError::not_a_regular_file()},
      {"/dev/null", text::IoError::not_a_regular_file()},
      {dir.path, text::IoError::from_errno(EISDIR)},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.path.string());
    const auto written = text::write_file(r.path, "x");
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error(), r.error);
  }
  ::close(s);
  // After every refusal the FIFO is still a FIFO and the folder holds no new name.
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_EQ(names_in(dir.path), (std::vector<std::string>{"pipe", "sock", "to-pipe"}));
}

// A file of exactly MAX_TEXT_FILE_SIZE bytes reads whole, one byte more gives too_large.
TEST(ReadFile, StopsPastTheLimitWhateverTheReportedSize) {
  TempDir dir;
  const fs::path at_limit = dir.write("at.txt", std::string(text::MAX_TEXT_FILE_SIZE, 'a'));
  EXPECT_EQ(text::read_file(at_limit)->size(), text::MAX_TEXT_FILE_SIZE);
  const fs::path over = dir.write("over.txt", std::string(text::MAX_TEXT_FILE_SIZE + 1, 'a'));
  EXPECT_EQ(text::read_file(over).error(), text::IoError::too_large());
  EXPECT_EQ(text::IoError::too_large().text(), "arquivo maior que 8 MB");

  // A file that reports size 0 and has no end in sight.
  const fs::path endless = "/proc/self/pagemap";
  if (!fs::exists(endless)) GTEST_SKIP() << "no " << endless;
  // /proc/self/pagemap reports size 0 but keeps giving data, so read_file must count what it reads
  // instead of trusting the reported size.
  ASSERT_EQ(text::file_size(endless).value(), 0u);
  EXPECT_EQ(text::read_file(endless).error(), text::IoError::too_large());
  std::size_t blocks = 0;
  EXPECT_EQ(text::read_file_blocks(endless, [&](std::string_view) { ++blocks; }).error(),
            text::IoError::too_large());
  // read_file_blocks must also stop with too_large; the count of pieces passed to the callback may
  // not exceed MAX_TEXT_FILE_SIZE / 4096.
  EXPECT_LE(blocks, text::MAX_TEXT_FILE_SIZE / 4096);
}

}  // namespace
