// Raw mode as cfmakeraw sets it, with reads that block until at least one byte arrives.
#include "term/raw_mode.hpp"

#include <cerrno>
#include <unistd.h>

namespace term {

std::expected<RawMode, text::IoError> RawMode::enter(int fd) {
  RawMode mode;
  mode.fd = fd;
  if (::tcgetattr(fd, &mode.saved) != 0) return std::unexpected(text::IoError::from_errno(errno));
  termios raw = mode.saved;
  ::cfmakeraw(&raw);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  if (::tcsetattr(fd, TCSADRAIN, &raw) != 0) {
    return std::unexpected(text::IoError::from_errno(errno));
  }
  return mode;
}

std::expected<void, text::IoError> RawMode::leave() const {
  if (::tcsetattr(fd, TCSADRAIN, &saved) != 0) {
    return std::unexpected(text::IoError::from_errno(errno));
  }
  return {};
}

}  // namespace term
