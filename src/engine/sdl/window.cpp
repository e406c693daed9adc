#include "engine/sdl/window.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

// Without a display, SDL falls back on a driver that shows nothing. That is only good when it was asked for.
bool has_display() {
  const std::string driver = SDL_GetCurrentVideoDriver();
  const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return (wanted && *wanted) || (driver != "offscreen" && driver != "dummy");
}

Size largest_fit(Size shape) {
  constexpr int kTitleBar = 48;
  SDL_Rect screen;
  if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return shape;
  const SDL_Rect box = fit(shape, {screen.w, screen.h - kTitleBar});
  return {static_cast<float>(box.w), static_cast<float>(box.h)};
}

}  // namespace

SDL_Rect fit(Size shape, SDL_Point room) {
  const float scale = std::min(room.x / shape.width, room.y / shape.height);
  const int width = static_cast<int>(std::lround(shape.width * scale));
  const int height = static_cast<int>(std::lround(shape.height * scale));
  return {(room.x - width) / 2, (room.y - height) / 2, width, height};
}

Window::Window(const std::string& title, Size shape, std::optional<Size> size) : shape_(shape) {
  if (!video_) throw Error("cannot open the display");
  if (!has_display()) throw std::runtime_error("cannot open the display: there is none");
  // A child who taps a window in the back means the game, not the window.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  const auto [width, height] = size ? *size : largest_fit(shape);
  // Pictures are flat: a depth buffer would only cost memory.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  // A window made without OpenGL would have to be made a second time for the renderer, and flicker.
  for (const Uint32 drawing : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(width), static_cast<int>(height),
                                   drawing | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window_) return;
  }
  throw Error("cannot open a window");
}

Window Window::off_screen(Size size) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  return {{}, size, size};
}

Size Window::size() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(get(), &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

SDL_Rect Window::picture() const {
  const Size window = size();
  return fit(shape_, {static_cast<int>(window.width), static_cast<int>(window.height)});
}

}  // namespace engine::sdl
