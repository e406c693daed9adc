/*
 * Turns the command line into one run of the game, and the outcome into an exit status: 0 after a
 * game or the help text, 2 for bad usage, 1 when the game can't run.
 */
#include <cstdio>

#include "hosts/desktop/desktop_host.h"
#include "hosts/identity.h"

namespace tandoloop {
namespace {

constexpr int kCannotRun = 1;
constexpr int kBadUsage = 2;

engine::Path program_folder() {
  const engine::sdl::Handle<char, SDL_free> folder(SDL_GetBasePath());
  return folder ? folder.get() : ".";
}

int fail(int status, const std::exception& error) {
  std::fprintf(stderr, "%s: %s\n", kProgram, error.what());
  return status;
}

int play(std::span<const char* const> words) try {
  const Options options = parse_options(words);
  if (options.help) {
    std::fputs(kUsage, stdout);
  } else {
    engine::sdl::log_to_stderr(kProgram, options.verbose);
    DesktopHost(options, program_folder()).run();
  }
  return 0;
} catch (const UsageError& error) {
  // UsageError is a std::runtime_error too, so this handler has to come first, or bad usage would
  // end with 1.
  return fail(kBadUsage, error);
} catch (const std::runtime_error& error) {
  return fail(kCannotRun, error);
}

}  // namespace
}  // namespace tandoloop

int main(int count, char** words) { return tandoloop::play({words + 1, words + count}); }
