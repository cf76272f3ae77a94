// Runs a piece of a test without the super-user's permission override, so that permission
// failures can be seen when the tests run as root: there the piece runs in a child process that
// has given up root. Whatever files it needs must be open to every user.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace test_support {

inline constexpr uid_t NOBODY = 65534;

// The text the piece returns; none when root's rights could not be given up.
inline std::optional<std::string> run_unprivileged(const std::function<std::string()>& piece) {
  if (::geteuid() != 0) return piece();
  int fds[2];
  if (::pipe(fds) != 0) return std::nullopt;
  const pid_t pid = ::fork();
  if (pid < 0) return std::nullopt;
  if (pid == 0) {
    ::close(fds[0]);
    if (::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0) ::_exit(77);
    std::string out;
    try {
      out = piece();
    } catch (...) {
      ::_exit(78);
    }
    for (std::size_t done = 0; done < out.size();) {
      const ssize_t n = ::write(fds[1], out.data() + done, out.size() - done);
      if (n <= 0) ::_exit(79);
      done += static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string out;
  char chunk[4096];
  for (ssize_t n; (n = ::read(fds[0], chunk, sizeof chunk)) > 0;) out.append(chunk, static_cast<std::size_t>(n));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 77) return std::nullopt;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "<the unprivileged piece failed>";
  return out;
}

}  // namespace test_support
