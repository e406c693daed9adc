#pragma once

#include "engine/geometry.h"
#include "engine/sdl/handles.h"

namespace engine::sdl {

// The largest box of the proportions of `shape` that fits in `room`, centred in it.
SDL_Rect fit(Size shape, SDL_Point room);

// A window on the display, which shows the game at the proportions of its shape whatever its own size.
// Making one throws Error where there is no display.
class Window {
 public:
  // A resizable window of `size`, or else the largest of the proportions of `shape` that fits the screen.
  Window(const std::string& title, Size shape, std::optional<Size> size);
  // A window that needs no display, and that nobody sees. Its shape is its size.
  static Window off_screen(Size size);

  Size shape() const { return shape_; }
  // In the units that the mouse is reported in.
  Size size() const;
  // Where the game is shown, in the same units: the rest is margin.
  SDL_Rect picture() const;
  SDL_Window* get() const { return window_.get(); }

 private:
  Subsystem video_{SDL_INIT_VIDEO};
  Size shape_;
  WindowHandle window_;
};

}  // namespace engine::sdl
