#pragma once

#include "app/scenes.h"
#include "app/sounds.h"
#include "support/walkthroughs/ear.h"

namespace tandoloop::test::ear {

inline constexpr char kGear[] = "Vintrel_setting.png";
inline constexpr char kPraise[] = "hmm good .mp3";

class EarTest : public testing::Test {
 protected:
  // Opens the examination, and plays the steps before the named one.
  void play_until(const std::string& name) {
    game.open(scenes::ear_examination());
    for (const Step& step : ear_walkthrough()) {
      if (step.name == name) return;
      step.play(player);
    }
    FAIL() << "there is no step " << name;
  }

  // Picks a tool up and brings it to each point in turn. The finger stays down.
  void drag(const Instrument& tool, std::initializer_list<Point> points) {
    ASSERT_TRUE(player.grab(tool.tray));
    for (Point point : points) player.bring(tool.end, point);
  }

  // How long it is from now until something comes true.
  Seconds time_until(const std::function<bool()>& condition) {
    int ticks = 0;
    for (; ticks < 600 && !condition(); ++ticks) game.tick();
    return ticks / 60.0;
  }
  Seconds time_until_due(const Instrument& tool) {
    return time_until([&] { return is_due(game, tool); });
  }

  Point tip_of(const Instrument& tool) { return game.sight(tool.end.picture).value().where(tool.end.pixel); }
  std::size_t count(const std::string& picture) { return game.sights(picture).size(); }

  HeadlessGame game;
  Player player{game};
  Player second_finger{game, 1};
};

// Matches a time to within a few ticks.
inline auto About(Seconds time) { return testing::DoubleNear(time, 0.06); }

}  // namespace tandoloop::test::ear
