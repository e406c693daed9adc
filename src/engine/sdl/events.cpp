/*
 * Turns SDL's event queue and a steady clock into one stream of game events, pulled by calling
 * next() in a loop. Raw events go through translate() to a helper for mouse, finger or window,
 * which returns nothing for what the game needn't hear of. When the queue stays empty until a
 * frame is due, next_frame() supplies it. Both paths share minimised_, which stops frames, and
 * frame_due_, the time of the next one.
 */
#include "engine/sdl/events.h"

#include <algorithm>
#include <utility>

namespace engine::sdl {
namespace {

using enum Event::Kind;

constexpr std::chrono::nanoseconds kFrameInterval(16'666'667);
constexpr Input::FingerId kMouseFinger = -1;

}  // namespace

Events::Events(const Window& window) : window_(window) {
  const SDL_Rect picture = window.picture();
  surface_ = {static_cast<float>(picture.w), static_cast<float>(picture.h)};
}

Event Events::next() {
  for (SDL_Event raw;;) {
    // A waiting event goes before a frame that is due. An ignored one loops back, and the sleep is
    // worked out afresh.
    if (SDL_WaitEventTimeout(&raw, milliseconds_to_sleep())) {
      if (const std::optional<Event> event = translate(raw)) return *event;
    } else if (!minimised_ && Clock::now() >= frame_due_) {
      return next_frame();
    }
  }
}

int Events::milliseconds_to_sleep() const {
  constexpr int kForever = -1;
  if (minimised_) return kForever;
  // Rounded up, as 0.4 ms left would otherwise become 0 and the loop would spin until the frame is
  // due. An overdue frame gives 0, which only polls.
  return std::max(
      0, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(frame_due_ - Clock::now()).count()));
}

// Time is handed out in whole frames, so that waking a little late doesn't make the game step unevenly.
Event Events::next_frame() {
  // Called 20 ms late, this counts 20 / 16.67 = 1 whole frame and adds one: 33.3 ms elapse, and
  // the next frame is due 13.3 ms from now. It relies on frame_due_ having passed.
  const auto elapsed = ((Clock::now() - frame_due_) / kFrameInterval + 1) * kFrameInterval;
  frame_due_ += elapsed;
  return {.kind = kFrame, .elapsed = std::chrono::duration<Seconds>(elapsed).count()};
}

std::optional<Event> Events::translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return from_mouse(event.type == SDL_MOUSEBUTTONDOWN ? kTouchBegan : kTouchEnded, event.button.which,
                        event.button.x, event.button.y);
    case SDL_MOUSEMOTION:
      // Movement without the left button held is no touch.
      if (!(event.motion.state & SDL_BUTTON_LMASK)) return std::nullopt;
      return from_mouse(kTouchMoved, event.motion.which, event.motion.x, event.motion.y);
    case SDL_FINGERDOWN: return from_finger(kTouchBegan, event.tfinger);
    case SDL_FINGERMOTION: return from_finger(kTouchMoved, event.tfinger);
    case SDL_FINGERUP: return from_finger(kTouchEnded, event.tfinger);
    case SDL_KEYDOWN:
      if (event.key.repeat || event.key.keysym.sym != SDLK_ESCAPE) return std::nullopt;
      return Event{kBackKey};
    case SDL_WINDOWEVENT: return from_window(event.window);
    case SDL_RENDER_DEVICE_RESET: return Event{kContextLost};
    case SDL_QUIT: return Event{kQuit};
    default: return std::nullopt;
  }
}

// SDL echoes fingers as a mouse, and may echo the mouse as a finger. Only the originals count.
std::optional<Event> Events::from_mouse(Event::Kind kind, Uint32 mouse, int x, int y) const {
  if (mouse == SDL_TOUCH_MOUSEID) return std::nullopt;
  return on_surface(kind, kMouseFinger, {static_cast<float>(x), static_cast<float>(y)});
}

std::optional<Event> Events::from_finger(Event::Kind kind, const SDL_TouchFingerEvent& finger) const {
  const bool on_touchpad = SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT;
  if (finger.touchId == SDL_MOUSE_TOUCHID || on_touchpad) return std::nullopt;
  // SDL gives a finger's place as a fraction of the window, a mouse's in window units.
  const Size window = window_.size();
  return on_surface(kind, finger.fingerId, {finger.x * window.width, finger.y * window.height});
}

std::optional<Event> Events::on_surface(Event::Kind kind, Input::FingerId finger, Point in_window) const {
  const SDL_Rect picture = window_.picture();
  // An empty picture would make the scaling below divide by zero.
  if (SDL_RectEmpty(&picture)) return std::nullopt;
  // With a picture 1600 wide that starts at x = 100 and a surface 800 wide, x = 500 becomes (500 -
  // 100) * 800 / 1600 = 200.
  const Point at{(in_window.x - picture.x) * surface_.width / picture.w,
                 (in_window.y - picture.y) * surface_.height / picture.h};
  const bool inside = at.x >= 0 && at.x < surface_.width && at.y >= 0 && at.y < surface_.height;
  if (kind == kTouchBegan && !inside) return std::nullopt;
  return Event{
      kind, finger, {std::clamp(at.x, 0.0f, surface_.width), std::clamp(at.y, 0.0f, surface_.height)}};
}

std::optional<Event> Events::from_window(const SDL_WindowEvent& change) {
  switch (change.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: return Event{kFocusLost};
    // A new size or an uncovered window is drawn at once, so that no stale picture shows in it.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED:
      if (minimised_) return std::nullopt;
      // Its elapsed time stays 0 and frame_due_ is untouched, so a redraw doesn't advance the
      // game.
      return Event{kFrame};
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return set_minimised(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return set_minimised(false);
    default: return std::nullopt;
  }
}

std::optional<Event> Events::set_minimised(bool minimised) {
  // Minimising may report both MINIMIZED and HIDDEN; only the first changes the state and yields
  // an event.
  if (std::exchange(minimised_, minimised) == minimised) return std::nullopt;
  // Without this, the first frame after ten seconds minimised would hand out all ten at once.
  frame_due_ = Clock::now();
  return Event{minimised ? kBackground : kForeground};
}

}  // namespace engine::sdl
