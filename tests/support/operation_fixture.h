#pragma once

#include "support/walkthrough.h"

namespace tandoloop::test {

// A game and two fingers, for tests that begin in the middle of an operation.
template <ScenePtr (*examination)(), Walkthrough (*walkthrough)()>
class OperationFixture : public testing::Test {
 protected:
  // Opens the examination, and plays the steps before the named one.
  void play_until(const std::string& name) {
    game.open(examination());
    play_up_to(name);
  }

  // The same in an examination that is already open.
  void play_up_to(const std::string& name) {
    for (const Step& step : walkthrough()) {
      if (step.name == name) return;
      step.play(player);
    }
    FAIL() << "there is no step " << name;
  }

  // How long it is from now until something comes true.
  Seconds time_until(const std::function<bool()>& condition) {
    int ticks = 0;
    for (; ticks < 600 && !condition(); ++ticks) game.tick();
    return ticks / 60.0;
  }

  // Where a tool's working end is on the screen.
  Point tip_of(const WorkingEnd& end) { return game.sight(end.picture).value().where(end.pixel); }

  HeadlessGame game;
  Player player{game};
  Player second_finger{game, 1};
};

// Matches a time to within a few ticks.
inline auto About(Seconds time) { return testing::DoubleNear(time, 0.06); }

}  // namespace tandoloop::test
