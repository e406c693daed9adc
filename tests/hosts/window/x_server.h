#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "support/program.h"

struct _XDisplay;

namespace tandoloop::test {

// What a window shows, row by row from the top, as 0xRRGGBB.
struct Shot {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  std::uint32_t at(int x, int y) const { return pixels[y * width + x]; }
};

// An X server of its own, with a screen of 1920 by 1700 and one window on it that is driven with the server's
// own pointer and keyboard.
class XServer {
 public:
  // Throws std::runtime_error when the server doesn't start.
  XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;
  ~XServer();

  // As in DISPLAY.
  const std::string& name() const { return name_; }
  // Waits for a window of that title to be shown, and moves it into the screen's top left corner.
  bool find_window(const std::string& title);
  void resize(SDL_Point size);
  Shot shoot() const;

  // In the window's pixels, from its top left corner.
  void move_pointer(SDL_Point at);
  void press_button(bool down);
  void press_escape();

 private:
  std::optional<unsigned long> window_named(const std::string& title) const;

  Program server_;
  std::string name_;
  _XDisplay* display_ = nullptr;
  unsigned long window_ = 0;
};

}  // namespace tandoloop::test
