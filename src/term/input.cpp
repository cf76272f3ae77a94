// Input through poll(2) on the terminal and the SIGWINCH self-pipe.
#include "term/input.hpp"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "term/decode.hpp"
#include "term/size.hpp"

namespace term {
namespace {

// A signal handler can reach nothing but globals: this is the write end of the self-pipe.
std::atomic<int> wake_fd{-1};
struct sigaction previous_winch {};

void on_winch(int) {
  // write may change errno, and the code the signal interrupted may be about to read it, so the
  // handler puts it back.
  const int saved_errno = errno;
  const int fd = wake_fd.load();
  if (fd >= 0) {
    const char byte = 1;
    // The pipe is non-blocking, so a write to a full pipe fails at once instead of stalling the
    // handler; one unread byte already wakes the poll.
    [[maybe_unused]] const ssize_t n = ::write(fd, &byte, 1);  // a full pipe already wakes the poll
  }
  errno = saved_errno;
}

text::IoError last_error() { return text::IoError::from_errno(errno); }

}  // namespace

std::expected<Input, text::IoError> Input::open(int fd) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return std::unexpected(last_error());
  struct sigaction action {};
  action.sa_handler = on_winch;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  // Stored before the handler goes in, so a SIGWINCH arriving just after sigaction already finds
  // the pipe.
  wake_fd.store(ends[1]);
  if (::sigaction(SIGWINCH, &action, &previous_winch) != 0) {
    const auto error = last_error();
    wake_fd.store(-1);
    ::close(ends[0]);
    ::close(ends[1]);
    return std::unexpected(error);
  }
  return Input(fd, ends[0], ends[1]);
}

Input::Input(int fd, int wake_read, int wake_write)
    : fd_(fd), wake_read_(wake_read), wake_write_(wake_write) {}

Input::Input(Input&& other) noexcept
    : fd_(other.fd_),
      wake_read_(other.wake_read_),
      wake_write_(other.wake_write_),
      pending_(std::move(other.pending_)),
      keys_(std::move(other.keys_)),
      next_key_(other.next_key_) {
  // With wake_write_ at -1 the moved-from object's destructor returns early, neither restoring the
  // handler nor closing the pipe now owned here.
  other.wake_read_ = other.wake_write_ = -1;
}

Input::~Input() {
  if (wake_write_ < 0) return;
  ::sigaction(SIGWINCH, &previous_winch, nullptr);
  wake_fd.store(-1);
  ::close(wake_read_);
  ::close(wake_write_);
}

void Input::drain_wake_pipe() {
  char sink[64];
  // Reads until the non-blocking pipe is empty, so several queued resizes give one ResizeEvent and
  // the next poll does not wake for them again.
  while (::read(wake_read_, sink, sizeof sink) > 0) {
  }
}

// Reads what the terminal has, waiting up to `timeout_ms` (-1: for ever). Returns false on time-out.
std::expected<bool, text::IoError> Input::read_some(int timeout_ms) {
  pollfd fds{fd_, POLLIN, 0};
  const int ready = ::poll(&fds, 1, timeout_ms);
  // An interrupted poll reports a time-out, which in next_event's escape wait makes the pending
  // bytes count as complete.
  if (ready < 0) return errno == EINTR ? std::expected<bool, text::IoError>(false)
                                       : std::unexpected(last_error());
  if (ready == 0) return false;
  if (fds.revents & POLLNVAL) return std::unexpected(text::IoError::from_errno(EBADF));
  char chunk[1024];
  const ssize_t n = ::read(fd_, chunk, sizeof chunk);
  if (n < 0) {
    if (errno == EINTR || errno == EAGAIN) return true;
    return std::unexpected(last_error());
  }
  if (n == 0) return std::unexpected(text::IoError::from_errno(EIO));
  pending_.append(chunk, static_cast<std::size_t>(n));
  return true;
}

bool Input::ready(int timeout_ms) {
  if (next_key_ < keys_.size() || !pending_.empty()) return true;
  pollfd fds[2] = {{fd_, POLLIN, 0}, {wake_read_, POLLIN, 0}};
  return ::poll(fds, 2, timeout_ms) != 0;  // an error also ends the wait: next_event reports it
}

std::expected<Event, text::IoError> Input::next_event() {
  for (;;) {
    if (next_key_ < keys_.size()) return keys_[next_key_++];
    keys_.clear();
    next_key_ = 0;

    if (!pending_.empty()) {
      // decode returns the bytes it used and only those are erased, so an unfinished tail stays
      // for the next round.
      pending_.erase(0, decode(pending_, false, keys_));
      if (!keys_.empty()) continue;
      // An unfinished sequence: give the rest a moment to arrive, then take what is there.
      auto more = read_some(ESCAPE_WAIT_MS);
      if (!more) return std::unexpected(more.error());
      // Nothing more came: decoding as complete uses every byte, so pending_ is cleared and a lone
      // ESC becomes Esc; if bytes did arrive, the loop decodes the longer buffer.
      if (!*more) {
        decode(pending_, true, keys_);
        pending_.clear();
      }
      continue;
    }

    pollfd fds[2] = {{fd_, POLLIN, 0}, {wake_read_, POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(last_error());
    }
    // The wake pipe is checked first, so when both are readable the resize goes out now and the
    // keys on the next call.
    if (fds[1].revents & POLLIN) {
      drain_wake_pipe();
      const auto size = terminal_size(fd_);
      return ResizeEvent{size ? size->width : std::uint16_t{0}, size ? size->height : std::uint16_t{0}};
    }
    // Any revents, POLLHUP or POLLERR included, leads to a read, so a hang-up shows up as
    // read_some's EIO or error instead of a busy loop.
    if (fds[0].revents != 0) {
      auto got = read_some(0);
      if (!got) return std::unexpected(got.error());
    }
  }
}

}  // namespace term
