#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <mutex>
#include <utility>

namespace engine::sdl {

// Silences stderr for as long as it lives. The libraries under SDL print pages there about drivers that they
// only tried and files that they refused, where the player should read one line of ours or none. Threads may
// hush at the same time: stderr comes back when the last of them is done. Our own lines go on meanwhile, as
// the log writes to a descriptor of its own.
class Hush {
 public:
  // A new descriptor, the caller's to close, for what stderr is when nothing hushes it: the same also while
  // something does.
  static int unhushed_stderr() {
    const std::lock_guard lock(state().mutex);
    const bool hushed = state().hushed > 0 && state().stderr_copy >= 0;
    return fcntl(hushed ? state().stderr_copy : STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  }

  Hush() {
    const std::lock_guard lock(state().mutex);
    if (state().hushed++ > 0) return;
    state().stderr_copy = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    const int nowhere = open("/dev/null", O_WRONLY);
    if (state().stderr_copy >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  Hush(const Hush&) = delete;
  Hush& operator=(const Hush&) = delete;
  ~Hush() {
    const std::lock_guard lock(state().mutex);
    if (--state().hushed > 0 || state().stderr_copy < 0) return;
    dup2(state().stderr_copy, STDERR_FILENO);
    close(std::exchange(state().stderr_copy, -1));
  }

 private:
  struct State {
    std::mutex mutex;
    int hushed = 0;
    int stderr_copy = -1;
  };
  static State& state() {
    static State state;
    return state;
  }
};

}  // namespace engine::sdl
