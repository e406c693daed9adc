#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace engine::sdl {

// Silences stderr for as long as it lives. The libraries under SDL print pages there about drivers that they
// only tried and files that they refused, where the player should read one line of ours or none.
class Hush {
 public:
  Hush() : stderr_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    const int nowhere = open("/dev/null", O_WRONLY);
    if (stderr_ >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  Hush(const Hush&) = delete;
  Hush& operator=(const Hush&) = delete;
  ~Hush() {
    dup2(stderr_, STDERR_FILENO);
    close(stderr_);
  }

 private:
  int stderr_;
};

}  // namespace engine::sdl
