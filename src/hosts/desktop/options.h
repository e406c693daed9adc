#pragma once

#include <span>
#include <stdexcept>

#include "engine/geometry.h"

namespace tandoloop {

inline constexpr char kUsage[] = R"(usage: tandoloop [options]

Be the surgeon for four small patients. Play with a finger or the mouse; Escape goes back.

  --size WxH        the window's size, of any shape (default: the largest 3:4 that fits the screen)
  --banner PERCENT  play in this much of the height, 1 to 100, as above a banner
  --verbose         write the debug log to stderr
  --help            show this text
)";

struct Options {
  std::optional<engine::Size> size;
  std::optional<int> banner;
  bool verbose = false;
  bool help = false;
};

// An unknown option or a bad value.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads the words after the program's name. Throws UsageError.
Options parse_options(std::span<const char* const> words);

}  // namespace tandoloop
