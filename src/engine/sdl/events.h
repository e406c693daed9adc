#pragma once

#include <chrono>

#include "engine/input.h"
#include "engine/sdl/window.h"

namespace engine::sdl {

// Something that a host passes on to the game.
struct Event {
  enum class Kind {
    kFrame,
    kTouchBegan,
    kTouchMoved,
    kTouchEnded,
    kFocusLost,
    kBackKey,
    kBackground,
    kForeground,
    kContextLost,
    kQuit,
  };

  Kind kind;
  // For touches. The mouse is one more finger.
  Input::FingerId finger = 0;
  Point at;
  // For frames: the time since the last one.
  Seconds elapsed = 0;
};

// What happens to a window, with sixty frames a second in between while it isn't minimised.
class Events {
 public:
  explicit Events(const Window& window);

  // Touches are placed on a surface of this size, the window's first picture, however the window is resized.
  // A touch that begins in a margin reaches nothing; one that leaves the picture is held at its edge.
  Size surface() const { return surface_; }
  // Sleeps until there is something to do.
  Event next();

 private:
  using Clock = std::chrono::steady_clock;

  int milliseconds_to_sleep() const;
  Event next_frame();
  std::optional<Event> translate(const SDL_Event& event);
  std::optional<Event> from_mouse(Event::Kind kind, Uint32 mouse, int x, int y) const;
  std::optional<Event> from_finger(Event::Kind kind, const SDL_TouchFingerEvent& finger) const;
  std::optional<Event> on_surface(Event::Kind kind, Input::FingerId finger, Point in_window) const;
  std::optional<Event> from_window(const SDL_WindowEvent& change);
  std::optional<Event> set_minimised(bool minimised);

  const Window& window_;
  Size surface_;
  bool minimised_ = false;
  Clock::time_point frame_due_ = Clock::now();
};

}  // namespace engine::sdl
