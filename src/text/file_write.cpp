// Saving a file so that a failed save leaves it exactly as it was. The new text goes to a fresh file
// in the same folder, reaches the disk, and only then takes the old name. A file with several names
// is written in place instead, because a rename would split its names apart; the space it needs is
// reserved first, so a full disk refuses the save before a byte of the old text is touched.
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "text/file_io.hpp"

namespace text {
namespace {

// Links followed before giving up, as the kernel does.
constexpr int MAX_LINK_HOPS = 40;

std::unexpected<IoError> last_error() { return std::unexpected(IoError::from_errno(errno)); }

struct OwnedFd {
  int fd = -1;
  explicit OwnedFd(int f) : fd(f) {}
  OwnedFd(const OwnedFd&) = delete;
  OwnedFd& operator=(const OwnedFd&) = delete;
  ~OwnedFd() {
    if (fd >= 0) ::close(fd);
  }
  // Closes now, so that a failure of the close itself (some file systems report write errors
  // only there) is seen.
  std::expected<void, IoError> close() {
    const int f = fd;
    fd = -1;
    if (::close(f) != 0) return last_error();
    return {};
  }
};

// A file this save created: removed again unless the save completes.
struct CreatedFile {
  std::string path;
  bool keep = false;
  ~CreatedFile() {
    if (!keep && !path.empty()) ::unlink(path.c_str());
  }
};

// The path that saving `path` changes: symbolic links lead to their target, so a link stays a link.
// A dangling link gives the path that the save creates.
std::expected<Path, IoError> follow_links(Path path) {
  for (int hop = 0; hop < MAX_LINK_HOPS; ++hop) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
      if (errno == ENOENT) return path;
      return last_error();
    }
    if (!S_ISLNK(st.st_mode)) return path;
    char target[PATH_MAX];
    const ssize_t n = ::readlink(path.c_str(), target, sizeof target);
    if (n < 0) return last_error();
    const Path next(std::string(target, static_cast<std::size_t>(n)));
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return std::unexpected(IoError::from_errno(ELOOP));
}

std::expected<void, IoError> write_at(int fd, std::string_view bytes) {
  off_t offset = 0;
  while (!bytes.empty()) {
    const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), offset);
    if (n < 0) {
      if (errno == EINTR) continue;
      return last_error();
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
    offset += n;
  }
  return {};
}

// The bytes written and on the disk, and the descriptor closed.
std::expected<void, IoError> write_and_close(OwnedFd& f, std::string_view bytes) {
  if (auto w = write_at(f.fd, bytes); !w) return w;
  if (::fsync(f.fd) != 0) return last_error();
  return f.close();
}

// A file that did not exist: made with the default permissions, removed again if writing fails.
std::expected<void, IoError> write_fresh(const Path& target, std::string_view bytes) {
  OwnedFd f(::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (f.fd < 0) return last_error();
  CreatedFile created{target.string()};
  if (auto w = write_and_close(f, bytes); !w) return w;
  created.keep = true;
  return {};
}

// Over the old text in the same file: the blocks the new text needs beyond the old ones are
// reserved first (without changing the size), so a lack of space fails before anything is written.
std::expected<void, IoError> write_in_place(OwnedFd& f, const struct stat& old, std::string_view bytes) {
  const auto size = static_cast<off_t>(bytes.size());
  // The process's own file size limit is not a matter of blocks: it is checked by hand.
  if (rlimit limit{}; ::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
                      bytes.size() > limit.rlim_cur) {
    return std::unexpected(IoError::from_errno(EFBIG));
  }
  if (size > old.st_size && ::fallocate(f.fd, FALLOC_FL_KEEP_SIZE, 0, size) != 0 && errno != EOPNOTSUPP &&
      errno != ENOSYS) {
    return last_error();
  }
  if (auto w = write_at(f.fd, bytes); !w) return w;
  if (::ftruncate(f.fd, size) != 0) return last_error();
  if (::fsync(f.fd) != 0) return last_error();
  return f.close();
}

// The owner and permission bits of the old file on the new one: false when the process may not
// give it the old owner. The bits come after the owner, because changing the owner clears set-id bits.
std::expected<bool, IoError> keep_owner_and_mode(int fd, const struct stat& old) {
  if ((old.st_uid != ::geteuid() || old.st_gid != ::getegid()) && ::fchown(fd, old.st_uid, old.st_gid) != 0) {
    return false;
  }
  if (::fchmod(fd, old.st_mode & 07777) != 0) return last_error();
  return true;
}

void sync_folder(const Path& folder) {
  OwnedFd d(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (d.fd >= 0) (void)::fsync(d.fd);
}

// A hidden file beside `target` (the workspace tree leaves hidden names out), unique by mkostemp.
std::string temp_name_beside(const Path& target) {
  const Path name = "." + target.filename().string() + ".pravell-XXXXXX";
  return (target.parent_path() / name).string();
}

enum class Replaced { done, write_in_place };

// The new text in a temporary file beside the old one, then renamed over it. Where that would not
// keep the file as it was (no temporary file can be made in the folder, or the old owner cannot be
// given to it), the caller writes in place instead.
std::expected<Replaced, IoError> replace(const Path& target, const struct stat& old, std::string_view bytes) {
  CreatedFile temp{temp_name_beside(target)};
  OwnedFd f(::mkostemp(temp.path.data(), O_CLOEXEC));
  if (f.fd < 0) {
    temp.path.clear();
    return Replaced::write_in_place;
  }
  const auto kept = keep_owner_and_mode(f.fd, old);
  if (!kept) return std::unexpected(kept.error());
  if (!*kept) return Replaced::write_in_place;
  if (auto w = write_and_close(f, bytes); !w) return std::unexpected(w.error());
  if (::rename(temp.path.c_str(), target.c_str()) != 0) return last_error();
  temp.keep = true;
  sync_folder(target.parent_path());
  return Replaced::done;
}

}  // namespace

std::expected<void, IoError> write_file(const Path& path, std::string_view bytes) {
  const auto target = follow_links(path);
  if (!target) return std::unexpected(target.error());
  struct stat st {};
  if (::stat(target->c_str(), &st) != 0) {
    if (errno == ENOENT) return write_fresh(*target, bytes);
    return last_error();
  }
  if (S_ISDIR(st.st_mode)) return std::unexpected(IoError::from_errno(EISDIR));
  if (!S_ISREG(st.st_mode)) return std::unexpected(IoError::not_a_regular_file());
  // Opening for writing checks the permission the save needs; O_NONBLOCK keeps a file that became
  // a pipe since the check from blocking, and the check on the descriptor refuses it.
  OwnedFd old(::open(target->c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (old.fd < 0) return last_error();
  if (::fstat(old.fd, &st) != 0) return last_error();
  if (!S_ISREG(st.st_mode)) return std::unexpected(IoError::not_a_regular_file());
  if (st.st_nlink > 1) return write_in_place(old, st, bytes);
  const auto replaced = replace(*target, st, bytes);
  if (!replaced) return std::unexpected(replaced.error());
  if (*replaced == Replaced::write_in_place) return write_in_place(old, st, bytes);
  return {};
}

}  // namespace text
