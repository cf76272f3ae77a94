// POSIX file access. Opening with O_NONBLOCK keeps a named pipe without a writer from blocking the
// open; the type check on the open descriptor then refuses it before any read.
#include "text/file_io.hpp"

#include <algorithm>
#include <cerrno>
#include <functional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "text/utf8.hpp"

namespace text {
namespace {

struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

// Opens a regular file for reading and gives its size; anything else is refused before a read.
std::expected<std::size_t, IoError> open_regular(const Path& path, Fd& f) {
  f.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (f.fd < 0) return std::unexpected(IoError::from_errno(errno));
  struct stat st {};
  if (::fstat(f.fd, &st) != 0) return std::unexpected(IoError::from_errno(errno));
  if (S_ISDIR(st.st_mode)) return std::unexpected(IoError::from_errno(EISDIR));
  if (!S_ISREG(st.st_mode)) return std::unexpected(IoError::not_a_regular_file());
  return static_cast<std::size_t>(st.st_size);
}

// Stops at the first block past the limit: a file whose reported size is wrong (0 for many files
// of /proc and /sys) or that grows while it is read is refused all the same. Whole blocks are
// asked for, since some of those files refuse reads of odd sizes.
std::expected<void, IoError> read_blocks(const Fd& f, const std::function<void(std::string_view)>& each) {
  char block[65536];
  std::uint64_t total = 0;
  for (;;) {
    const ssize_t n = ::read(f.fd, block, sizeof block);
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(IoError::from_errno(errno));
    }
    if (n == 0) return {};
    total += static_cast<std::uint64_t>(n);
    if (total > MAX_TEXT_FILE_SIZE) return std::unexpected(IoError::too_large());
    each(std::string_view(block, static_cast<std::size_t>(n)));
  }
}

}  // namespace

std::expected<std::string, IoError> read_file(const Path& path) {
  Fd f;
  const auto size = open_regular(path, f);
  if (!size) return std::unexpected(size.error());
  std::string data;
  data.reserve(std::min<std::uint64_t>(*size, MAX_TEXT_FILE_SIZE) + 1);
  if (auto read = read_blocks(f, [&](std::string_view b) { data.append(b); }); !read) {
    return std::unexpected(read.error());
  }
  return data;
}

std::expected<void, IoError> read_file_blocks(const Path& path, const std::function<void(std::string_view)>& each) {
  Fd f;
  if (const auto size = open_regular(path, f); !size) return std::unexpected(size.error());
  return read_blocks(f, each);
}

std::expected<std::string, IoError> read_text_file(const Path& path) {
  auto data = read_file(path);
  if (data && !is_valid(*data)) return std::unexpected(IoError::invalid_utf8());
  return data;
}

std::expected<std::uint64_t, IoError> file_size(const Path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::unexpected(IoError::from_errno(errno));
  return static_cast<std::uint64_t>(st.st_size);
}

}  // namespace text
