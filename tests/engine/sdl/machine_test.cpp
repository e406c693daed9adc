/*
 * Checks that lines logged to stderr survive while a second thread keeps silencing that stream.
 * Stderr is first turned into a scratch file; one thread then makes one Hush after another and
 * prints chatter under each, as the test's own thread logs. At the end the file must hold exactly
 * the logged lines, in order, with no chatter among them.
 */
#include "engine/sdl/machine.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <thread>

#include "engine/log.h"
#include "engine/sdl/hush.h"
#include "support/scratch_folder.h"

namespace engine::sdl {
namespace {

using namespace testing;

// Points stderr at a file for as long as it lives.
class CaughtStderr {
 public:
  explicit CaughtStderr(const Path& file) : file_(file) {
    const int caught = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    dup2(caught, STDERR_FILENO);
    // Stderr is now a duplicate of this descriptor, so the file stays open without it.
    close(caught);
  }
  // A copy would restore and close the same saved descriptor a second time.
  CaughtStderr(const CaughtStderr&) = delete;
  CaughtStderr& operator=(const CaughtStderr&) = delete;
  ~CaughtStderr() { dup2(saved_, STDERR_FILENO), close(saved_); }

  std::vector<std::string> lines() const {
    std::ifstream in(file_);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

 private:
  Path file_;
  // Set before the constructor's body runs, so it still refers to the stderr from before the
  // redirection.
  int saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

// As when the mixer's thread decodes one sound after another while the game goes on.
TEST(LogToStderr, KeepsEveryLineWhileAnotherThreadHushesALibrary) {
  const tandoloop::test::ScratchFolder folder;
  const CaughtStderr stderr_file(folder.path() / "stderr");
  log_to_stderr("tandoloop", true);
  std::atomic<int> hushes = 0;
  std::atomic<bool> done = false;
  std::thread library([&] {
    while (!done) {
      const Hush hush;
      std::fputs("chatter\n", stderr);
      ++hushes;
    }
  });
  while (hushes == 0) std::this_thread::yield();
  constexpr int kLines = 3000;
  std::vector<std::string> expected;
  for (int line = 0; line < kLines; ++line) {
    if (line % 10 == 0) {
      warn("warning " + std::to_string(line));
      expected.push_back("tandoloop: warning " + std::to_string(line));
    } else {
      log_tagged("sound", std::to_string(line) + ".mp3");
      expected.push_back("sound: " + std::to_string(line) + ".mp3");
    }
  }
  done = true;
  // Joined before the sink is reset and the file read, so no chatter or hush is still under way.
  library.join();
  set_log_sink({});
  const std::vector<std::string> lines = stderr_file.lines();
  ASSERT_EQ(lines.size(), expected.size()) << "lines lost";
  EXPECT_THAT(lines, ElementsAreArray(expected));
}

}  // namespace
}  // namespace engine::sdl
