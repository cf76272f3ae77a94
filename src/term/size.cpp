// Terminal size through TIOCGWINSZ.
#include "term/size.hpp"

#include <cerrno>
#include <sys/ioctl.h>

namespace term {

std::expected<Size, text::IoError> terminal_size(int fd) {
  winsize ws{};
  // A failed ioctl, such as ENOTTY when fd is not a terminal, becomes the error; ws_col gives the
  // width.
  if (::ioctl(fd, TIOCGWINSZ, &ws) != 0) return std::unexpected(text::IoError::from_errno(errno));
  return Size{ws.ws_col, ws.ws_row};
}

}  // namespace term
