// Raw mode, size and the event wait on real descriptors: a pseudo-terminal and pipes.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

#include "term/input.hpp"
#include "term/raw_mode.hpp"
#include "term/size.hpp"

namespace term {
namespace {

// Opens a pseudo-terminal pair; if any step fails, slave stays -1, which each test checks before
// use. O_NOCTTY keeps either end from becoming the process's controlling terminal.
struct Pty {
  int master = -1, slave = -1;
  Pty() {
    master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return;
    slave = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
  }
  ~Pty() {
    if (slave >= 0) ::close(slave);
    if (master >= 0) ::close(master);
  }
};

// Both ends stay -1 when pipe fails; the write end can be closed early so the reader sees end of
// input.
struct Pipe {
  int read = -1, write = -1;
  Pipe() {
    int ends[2];
    if (::pipe(ends) == 0) {
      read = ends[0];
      write = ends[1];
    }
  }
  ~Pipe() {
    if (read >= 0) ::close(read);
    close_write();
  }
  // Setting write to -1 keeps the destructor from closing the same descriptor a second time.
  void close_write() {
    if (write >= 0) ::close(write);
    write = -1;
  }
  // A failed ASSERT here returns only from send; the calling test goes on.
  void send(std::string_view s) const { ASSERT_EQ(::write(write, s.data(), s.size()), ssize_t(s.size())); }
};

// Compares the four flag words and every control character; speed fields are not compared.
bool same_settings(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::equal(a.c_cc, a.c_cc + NCCS, b.c_cc);
}

// Raw mode must clear echo, line editing, signal keys, CR-to-NL mapping and flow control, with
// VMIN 1 so a read waits for one byte; leave must then restore the saved settings exactly.
TEST(RawMode, LeavingRestoresExactlyWhatWasFound) {
  Pty pty;
  ASSERT_GE(pty.slave, 0);
  termios before{};
  ASSERT_EQ(::tcgetattr(pty.slave, &before), 0);
  auto raw = RawMode::enter(pty.slave);
  ASSERT_TRUE(raw);
  termios during{};
  ASSERT_EQ(::tcgetattr(pty.slave, &during), 0);
  EXPECT_EQ(during.c_lflag & (ECHO | ICANON | ISIG), 0u);
  EXPECT_EQ(during.c_iflag & (ICRNL | IXON), 0u);
  EXPECT_EQ(during.c_cc[VMIN], 1);
  ASSERT_TRUE(raw->leave());
  termios after{};
  ASSERT_EQ(::tcgetattr(pty.slave, &after), 0);
  EXPECT_TRUE(same_settings(before, after));
}

// A pipe is not a terminal, so enter reports ENOTTY as an IoError.
TEST(RawMode, NotATerminalFails) {
  Pipe p;
  auto raw = RawMode::enter(p.read);
  ASSERT_FALSE(raw);
  EXPECT_EQ(raw.error(), text::IoError::from_errno(ENOTTY));
}

// The size is set on the master with TIOCSWINSZ and read back through the slave; a pipe has no
// window size, so terminal_size gives an empty result there.
TEST(Size, ReportsTheWindowSize) {
  Pty pty;
  ASSERT_GE(pty.slave, 0);
  winsize ws{};
  ws.ws_col = 132;
  ws.ws_row = 43;
  ASSERT_EQ(::ioctl(pty.master, TIOCSWINSZ, &ws), 0);
  EXPECT_EQ(terminal_size(pty.slave), (Size{132, 43}));
  Pipe p;
  EXPECT_FALSE(terminal_size(p.read));
}

// Records a failure when the result is an error or not a key, yet returns a default KeyEvent so
// the test goes on and the comparison after it fails too.
KeyEvent key_of(const std::expected<Event, text::IoError>& e) {
  EXPECT_TRUE(e);
  EXPECT_TRUE(e && std::holds_alternative<KeyEvent>(*e));
  return e && std::holds_alternative<KeyEvent>(*e) ? std::get<KeyEvent>(*e) : KeyEvent{};
}

TEST(Input, KeysOfOneReadComeOneByOne) {
  Pipe p;
  auto in = Input::open(p.read);
  ASSERT_TRUE(in);
  p.send("a\x1B[Ab");
  EXPECT_EQ(key_of(in->next_event()), KeyEvent::character(U'a'));
  EXPECT_EQ(key_of(in->next_event()), KeyEvent::key(KeyCode::Up));
  EXPECT_EQ(key_of(in->next_event()), KeyEvent::character(U'b'));
}

TEST(Input, ReadyTellsWhetherAnEventWaitsWithoutTakingIt) {
  Pipe p;
  auto in = Input::open(p.read);
  ASSERT_TRUE(in);
  EXPECT_FALSE(in->ready());
  EXPECT_FALSE(in->ready(5));  // waited, nothing came
  p.send("ab");
  EXPECT_TRUE(in->ready());
  EXPECT_EQ(key_of(in->next_event()), KeyEvent::character(U'a'));
  EXPECT_TRUE(in->ready());  // 'b' was read with 'a' and waits decoded
  EXPECT_EQ(key_of(in->next_event()), KeyEvent::character(U'b'));
  EXPECT_FALSE(in->ready());
  // SIGWINCH raised in this process must show up as a waiting event in ready, then come out of
  // next_event as a resize.
  ASSERT_EQ(::raise(SIGWINCH), 0);
  EXPECT_TRUE(in->ready());
  auto e = in->next_event();
  EXPECT_TRUE(e && std::holds_alternative<ResizeEvent>(*e));
}

// Nothing follows the escape byte, so next_event must stop waiting for more and give Esc rather
// than hold the byte forever.
TEST(Input, LoneEscapeIsEscAfterTheWait) {
  Pipe p;
  auto in = Input::open(p.read);
  ASSERT_TRUE(in);
  p.send("\x1B");
  EXPECT_EQ(key_of(in->next_event()), KeyEvent::key(KeyCode::Esc));
}

// "5B" arrives 5 ms after "\x1B[1;", from another thread; next_event must keep waiting instead of
// emitting the prefix alone, and give one ctrl+down. join comes before the Pipe is destroyed, so
// the thread never writes to a closed descriptor.
TEST(Input, SequenceArrivingInTwoPartsWithinTheWaitIsOneKey) {
  Pipe p;
  auto in = Input::open(p.read);
  ASSERT_TRUE(in);
  p.send("\x1B[1;");
  std::thread late([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    p.send("5B");
  });
  EXPECT_EQ(key_of(in->next_event()), KeyEvent::key(KeyCode::Down, KeyModifiers::control));
  late.join();
}

TEST(Input, WindowChangeSignalIsAResize) {
  Pipe p;
  auto in = Input::open(p.read);
  ASSERT_TRUE(in);
  ASSERT_EQ(::raise(SIGWINCH), 0);
  auto e = in->next_event();
  ASSERT_TRUE(e);
  EXPECT_TRUE(std::holds_alternative<ResizeEvent>(*e));
  p.send("z");
  EXPECT_EQ(key_of(in->next_event()), KeyEvent::character(U'z'));
}

// With its only write end closed the pipe reads as end of file, which next_event must report as
// EIO.
TEST(Input, EndOfInputIsAnError) {
  Pipe p;
  auto in = Input::open(p.read);
  ASSERT_TRUE(in);
  p.close_write();
  auto e = in->next_event();
  ASSERT_FALSE(e);
  EXPECT_EQ(e.error(), text::IoError::from_errno(EIO));
}

}  // namespace
}  // namespace term
