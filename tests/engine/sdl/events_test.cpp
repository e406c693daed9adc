#include "engine/sdl/events.h"

#include <thread>

#include "support/headless_game.h"

namespace engine::sdl {
namespace {

using enum Event::Kind;
using namespace std::chrono_literals;
using tandoloop::test::IsNear;

class EventsTest : public testing::Test {
 protected:
  EventsTest() { until_idle(); }

  static void push(SDL_Event event) { SDL_PushEvent(&event); }
  static void push_window(Uint8 change) { push({.window = {.type = SDL_WINDOWEVENT, .event = change}}); }

  // What the game hears until nothing is left to hear, however busy the machine: the clock hands out a frame
  // only when no event waits. The frames that changes to the window bring are left out, since how many a
  // change brings, and when, is the window system's affair.
  std::vector<Event> until_idle() {
    std::vector<Event> seen;
    for (Event event = events.next(); event.kind != kFrame || event.elapsed == 0; event = events.next()) {
      if (event.kind != kFrame) seen.push_back(event);
    }
    return seen;
  }

  Window window = Window::off_screen({300, 400});
  Events events{window};
};

auto IsTouch(Event::Kind kind, Input::FingerId finger, Point at) {
  return testing::FieldsAre(kind, finger, IsNear(at), 0);
}

// The surface is the window's first size, 300 by 400. In a wider window the picture is 150 by 200, beside
// margins of 225; in a taller one it is 300 by 400, under a margin of 200.
TEST_F(EventsTest, TouchesLandOnThePictureOnceEachAndAreHeldAtItsEdges) {
  EXPECT_EQ(events.surface(), (Size{300, 400}));
  SDL_SetWindowSize(window.get(), 600, 200);
  until_idle();
  push({.motion = {.type = SDL_MOUSEMOTION, .x = 300, .y = 100}});
  push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 300, .y = 100}});
  push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 60, .y = 50}});
  push({.tfinger = {.type = SDL_FINGERDOWN, .touchId = SDL_MOUSE_TOUCHID, .x = 0.5, .y = 0.5}});
  push({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 7, .x = 0.5, .y = 0.25}});
  push({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 8, .x = 0.95, .y = 0.5}});
  push({.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}});
  push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 250, .y = 150}});
  push({.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = 700, .y = -10}});
  push({.tfinger = {.type = SDL_FINGERUP, .touchId = 1, .fingerId = 7, .x = 1, .y = 1}});
  EXPECT_THAT(until_idle(),
              testing::ElementsAre(IsTouch(kTouchBegan, 7, {150, 100}), IsTouch(kTouchBegan, -1, {50, 300}),
                                   IsTouch(kTouchMoved, -1, {300, 0}), IsTouch(kTouchEnded, 7, {300, 400})));

  SDL_SetWindowSize(window.get(), 300, 800);
  until_idle();
  push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 150, .y = 150}});
  push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 150, .y = 300}});
  push({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 150, .y = 750}});
  EXPECT_THAT(until_idle(), testing::ElementsAre(IsTouch(kTouchBegan, -1, {150, 100}),
                                                 IsTouch(kTouchEnded, -1, {150, 400})));
}

// Frames that the clock hands out take time; one that comes of a change to the window takes none.
TEST_F(EventsTest, AResizedOrUncoveredWindowIsDrawnAtOnce) {
  for (const Uint8 change : {SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_EXPOSED}) {
    push_window(change);
    std::vector<Seconds> frames;
    while (frames.size() < 3 && (frames.empty() || frames.back() > 0))
      frames.push_back(events.next().elapsed);
    EXPECT_THAT(frames, testing::Contains(0)) << int(change);
  }
}

TEST_F(EventsTest, AHeldEscapeIsOneBackKey) {
  for (const Uint8 repeat : {0, 1, 1})
    push({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_ESCAPE}}});
  EXPECT_THAT(until_idle(), testing::ElementsAre(testing::Field(&Event::kind, kBackKey)));
}

TEST_F(EventsTest, FramesFollowTheClock) {
  const auto start = std::chrono::steady_clock::now();
  events.next();
  Seconds handed_out = 0;
  for (int frame = 0; frame < 12; ++frame) handed_out += events.next().elapsed;
  EXPECT_GE(handed_out, 0.2);
  EXPECT_GE(std::chrono::duration<Seconds>(std::chrono::steady_clock::now() - start).count(),
            handed_out - 0.02);
}

TEST_F(EventsTest, AMinimisedWindowGetsNoFrames) {
  push_window(SDL_WINDOWEVENT_HIDDEN);
  push_window(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_EQ(events.next().kind, kBackground);
  const std::jthread player([] {
    std::this_thread::sleep_for(200ms);
    push_window(SDL_WINDOWEVENT_RESTORED);
  });
  EXPECT_EQ(events.next().kind, kForeground);
  EXPECT_EQ(events.next().kind, kFrame);
}

}  // namespace
}  // namespace engine::sdl
