#pragma once

#include "app/scenes.h"
#include "support/walkthroughs/liver.h"

namespace tandoloop::test::liver {

// Starts in the liver examination.
class LiverTest : public testing::Test {
 protected:
  LiverTest() { game.open(scenes::liver_examination()); }

  // Plays from the start, and stops before the step of that name.
  void play_up_to(const std::string& name) {
    for (const Step& step : liver_walkthrough()) {
      if (step.name == name) return;
      step.play(player);
    }
    FAIL() << "no step is called " << name;
  }

  // Waits for something, and expects it to take `time`, give or take two frames.
  void expect_after(Seconds time, const std::function<bool()>& condition) {
    game.wait(time - 0.035);
    EXPECT_FALSE(condition()) << "sooner than " << time << " s";
    game.wait(0.07);
    EXPECT_TRUE(condition()) << "later than " << time << " s";
  }

  bool due(const std::string& panel) { return is_due(game, panel); }
  bool settings_show() { return game.sees("Vintrel_setting.png"); }
  Point where(const WorkingEnd& end) { return game.sight(end.picture).value().where(end.pixel); }

  HeadlessGame game;
  Player player{game};
};

}  // namespace tandoloop::test::liver
