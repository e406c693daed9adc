#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

#include "support/scratch_folder.h"

namespace tandoloop::test {

// Another process, with no display, a loudspeaker that plays to nobody, an English locale and a writable
// folder of its own.
class Program {
 public:
  // As in a shell, words like NAME=value in front of the command set its environment. The program is killed
  // when it runs for longer than `seconds`.
  explicit Program(const std::vector<std::string>& command, int seconds = 120);
  ~Program() { stop(); }

  // Reads on until a line has `text` in it. False when the program ends first.
  bool wait_for(const std::string& text);
  // The same, but gives up after `most`, at the end of a line.
  bool wait_for(const std::string& text, std::chrono::milliseconds most);
  // Waits for the program to end, and gives its exit status: -1 when a signal killed it.
  int finish();
  // Asks the program to end, and finishes.
  int stop();

  // What has been read of stdout and stderr together.
  std::vector<std::string> lines;

 private:
  bool read_line();

  ScratchFolder home_;
  pid_t process_ = 0;
  int output_ = -1;
  int status_ = -1;
};

}  // namespace tandoloop::test
