// The input side of the terminal: a blocking wait for the next key or resize, with no timer, and
// a look whether one is there, for work done while the user does nothing.
//
// Keys and resizes are waited for together: SIGWINCH writes a byte into a self-pipe that is polled
// beside the terminal. Escape rule: when the bytes read so far end in an unfinished sequence (a lone
// ESC, or part of one), the input waits up to ESCAPE_WAIT_MS for more; if none comes, what is there is
// decoded as complete, so a lone ESC is the Esc key. Terminals send a whole sequence in one write, so
// a sequence is normally complete in one read and the wait is only met by a real Esc press.
#pragma once

#include <cstddef>
#include <expected>
#include <string>
#include <vector>

#include "term/event.hpp"
#include "text/io_error.hpp"

namespace term {

inline constexpr int ESCAPE_WAIT_MS = 50;

class Input {
 public:
  // Reads from `fd` (the terminal) and installs the SIGWINCH handler; one Input at a time.
  static std::expected<Input, text::IoError> open(int fd);

  Input(Input&& other) noexcept;
  Input& operator=(Input&&) = delete;
  Input(const Input&) = delete;
  ~Input();  // restores the previous SIGWINCH handler

  // Blocks until the next event. A resize carries the size the terminal then reports (0 by 0 when it
  // cannot tell). The end of the input is an error (EIO), so a closed terminal cannot spin the loop.
  std::expected<Event, text::IoError> next_event();
  // Whether an event (input or a resize) is there to be taken, waiting up to `timeout_ms` for one.
  bool ready(int timeout_ms = 0);

 private:
  Input(int fd, int wake_read, int wake_write);
  std::expected<bool, text::IoError> read_some(int timeout_ms);
  void drain_wake_pipe();

  int fd_;
  int wake_read_;
  int wake_write_;
  std::string pending_;          // bytes read but not decoded yet
  std::vector<KeyEvent> keys_;   // decoded, not yet delivered
  std::size_t next_key_ = 0;
};

}  // namespace term
