// A stand-in editor that does no work: it shows a captured screen (tmux capture-pane -p -e -N)
// and answers every key by changing one status-line character and moving the cursor, like
// pravell's answer to Up. Measured with the latency tool, it gives the floor that tmux's own
// handling of that screen sets for any program showing it. Ctrl+Q twice quits.
//
//   bench_screen_replay SCREEN_FILE [ignored FILE]
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

void write_all(const std::string& s) {
  std::size_t done = 0;
  while (done < s.size()) {
    const ssize_t n = ::write(STDOUT_FILENO, s.data() + done, s.size() - done);
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: bench_screen_replay SCREEN_FILE [FILE]\n", stderr);
    return 2;
  }
  termios saved{};
  ::tcgetattr(STDIN_FILENO, &saved);
  termios raw = saved;
  ::cfmakeraw(&raw);
  ::tcsetattr(STDIN_FILENO, TCSADRAIN, &raw);
  std::string screen = "\x1b[?1049h\x1b[2J";
  std::ifstream in(argv[1]);
  std::string line;
  for (int row = 1; std::getline(in, line); ++row) screen += "\x1b[" + std::to_string(row) + ";1H" + line;
  write_all(screen);
  int quits = 0;
  for (unsigned n = 0;; ++n) {
    pollfd p{STDIN_FILENO, POLLIN, 0};
    ::poll(&p, 1, -1);
    char buf[64];
    const ssize_t k = ::read(STDIN_FILENO, buf, sizeof buf);
    if (k <= 0) break;
    if (buf[0] == 0x11) {
      if (++quits == 2) break;
      continue;
    }
    write_all("\x1b[40;101H" + std::string(1, static_cast<char>('a' + n % 26)) + "\x1b[" + std::to_string(30 + n % 5) +
              ";37H");
  }
  write_all("\x1b[0m\x1b[?1049l");
  ::tcsetattr(STDIN_FILENO, TCSADRAIN, &saved);
  return 0;
}
