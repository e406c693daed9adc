/*
 * Runs a command as a child process under `timeout` and `env`, and collects its stdout and stderr
 * through one pipe. The constructor starts it; both forms of `wait_for`, and `finish`, then pull
 * output through `read_line`, which adds to `lines`. `finish` sets process_ to zero, after which
 * it only repeats the stored status, so the destructor may call `stop` again.
 */
#include "support/program.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace tandoloop::test {

Program::Program(const std::vector<std::string>& command, int seconds) {
  const std::string home = home_.path();
  // The time limit turns a hang into a failure.
  std::vector<std::string> words{"timeout", "--foreground",   "--signal=KILL", std::to_string(seconds),
                                 "env",     "--chdir=" + home};
  words.insert(words.end(), {"-uDISPLAY", "-uWAYLAND_DISPLAY", "-uSDL_VIDEODRIVER", "-uLANGUAGE", "-uLC_ALL",
                             "-uLC_MESSAGES", "LANG=C.UTF-8", "SDL_AUDIODRIVER=dummy",
                             "XDG_DATA_HOME=" + home, "XDG_RUNTIME_DIR=" + home});
  // The command follows the settings above, so a NAME=value at its front wins over the same name
  // there.
  words.insert(words.end(), command.begin(), command.end());
  std::vector<char*> arguments;
  // The arguments point into `words`, which must not change before the spawn.
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  int ends[2];
  // The child keeps only the copies on stdout and stderr, which don't inherit the close-on-exec
  // flag.
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
  posix_spawnp(&process_, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // With this end still open here, reading would never come to the end of the output.
  close(ends[1]);
  output_ = ends[0];
}

bool Program::wait_for(const std::string& text) {
  while (read_line()) {
    if (lines.back().find(text) != std::string::npos) return true;
  }
  return false;
}

bool Program::wait_for(const std::string& text, std::chrono::milliseconds most) {
  const auto end = std::chrono::steady_clock::now() + most;
  for (;;) {
    // Rounded up, so that a remaining 0.4 ms polls for 1 ms instead of counting as nothing left.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    pollfd output{.fd = output_, .events = POLLIN};
    if (left.count() <= 0 || poll(&output, 1, static_cast<int>(left.count())) != 1 || !read_line())
      return false;
    if (lines.back().find(text) != std::string::npos) return true;
  }
}

int Program::finish() {
  if (process_ == 0) return status_;
  // Emptied before the wait, because a child blocked on a full pipe would never exit.
  while (read_line()) {
  }
  int status = 0;
  waitpid(process_, &status, 0);
  close(output_);
  process_ = 0;
  return status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Program::stop() {
  if (process_ != 0) kill(process_, SIGTERM);
  return finish();
}

bool Program::read_line() {
  std::string line;
  char letter = 0;
  while (read(output_, &letter, 1) == 1 && letter != '\n') line += letter;
  // Tells an empty line from the end of the output: "a\n\nb" gives "a", "" and "b", and then
  // false.
  if (line.empty() && letter != '\n') return false;
  lines.push_back(line);
  return true;
}

}  // namespace tandoloop::test
