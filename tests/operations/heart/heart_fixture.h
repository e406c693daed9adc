#pragma once

#include "app/scenes.h"
#include "app/sounds.h"
#include "support/walkthroughs/heart.h"

namespace tandoloop::test::heart {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

inline constexpr char kGear[] = "Vintrel_setting.png";
inline constexpr char kLevelButton[] = "FOURTH_LEVELS04.png";
inline constexpr char kDoneButton[] = "Done_Button.png";

class HeartTest : public testing::Test {
 protected:
  // Opens the examination, and plays the steps before the named one.
  void play_until(const std::string& name) {
    game.open(scenes::heart_examination());
    for (const Step& step : heart_walkthrough()) {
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

  Point centre_of(const std::string& picture) { return game.sight(picture).value().centre(); }
  Point tip_of(const WorkingEnd& end) { return game.sight(end.picture).value().where(end.pixel); }

  HeadlessGame game;
  Player player{game};
  Player second_finger{game, 1};
};

// Matches a time to within a few ticks.
inline auto About(Seconds time) { return testing::DoubleNear(time, 0.06); }

}  // namespace tandoloop::test::heart
