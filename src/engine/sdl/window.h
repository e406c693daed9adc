#pragma once

#include "engine/geometry.h"
#include "engine/sdl/handles.h"

namespace engine::sdl {

// A window on the display. Making one throws Error where there is no display.
class Window {
 public:
  // A resizable window of `size`, or else the largest of the proportions of `shape` that fits the screen.
  Window(const std::string& title, Size shape, std::optional<Size> size);
  // A window that needs no display, and that nobody sees.
  static Window off_screen(Size size);

  // In the units that the mouse is reported in.
  Size size() const;
  SDL_Window* get() const { return window_.get(); }

 private:
  Subsystem video_{SDL_INIT_VIDEO};
  WindowHandle window_;
};

}  // namespace engine::sdl
