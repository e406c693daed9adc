#pragma once

#include "app/game_state.h"
#include "app/sounds.h"
#include "support/picture_file.h"
#include "support/walkthroughs/common.h"

namespace tandoloop::test {

// What the tests of the incision and the closing both do and ask.
class StepTest : public testing::Test {
 protected:
  // Plays the steps up to and including the one of that name.
  void play_through(const Walkthrough& steps, const std::string& last) {
    for (const Step& step : steps) {
      step.play(player);
      if (step.name == last) return;
    }
  }

  // Whether a press there picks a tool up.
  bool picks_at(Point at) {
    const long before = game.mixer.count(kPickUpSound);
    player.tap(at);
    return game.mixer.count(kPickUpSound) > before;
  }

  // Carries the tool at `tray` to a bare spot and lets go. Its card must show, and the gear must not, only
  // for as long as it is held.
  void drop_beside_the_patient(Point tray, const std::string& card, Point spot = {100, 400}) {
    player.press(tray);
    player.slide(spot);
    game.wait(0.3);
    EXPECT_TRUE(game.sees(card));
    EXPECT_FALSE(game.sees(kGear));
    player.lift();
    game.wait(0.3);
    EXPECT_FALSE(game.sees(card));
    EXPECT_FALSE(player.ring());
    EXPECT_TRUE(game.sees(kGear));
  }

  // The box around a picture; an empty one if it isn't on the screen.
  Rect box_of(const std::string& picture) { return game.sight(picture).value_or(Sight{}).box; }

  // Which way a scalpel on the screen points, from the middle of its coloured handle to the middle of its
  // steel blade, as a length of one.
  Point blade_pointing(const std::string& picture) {
    const PictureFile& file = PictureFile::of(picture);
    const auto handle =
        file.middle_of([](const PictureFile::Pixel& p) { return p[3] > 200 && p[0] > p[2] + 60; });
    const auto blade =
        file.middle_of([](const PictureFile::Pixel& p) { return p[3] > 200 && p[2] >= p[0] + 5; });
    const Sight sight = game.sight(picture).value();
    const Point way = sight.where(blade.value()) - sight.where(handle.value());
    return way * (1 / std::hypot(way.x, way.y));
  }

  // The scalpel lies mirrored and turned on its tray, and cuts as it is drawn: both ways, its blade must
  // point up, and about the same way.
  void expect_blade_up_both_ways(Point lying, Point cutting) {
    EXPECT_GT(lying.y, 0.5) << lying;
    EXPECT_GT(cutting.y, 0.5) << cutting;
    EXPECT_GT(lying.x * cutting.x + lying.y * cutting.y, 0.5) << lying << " and " << cutting;
  }

  static constexpr char kWound[] = "opera_Opration_Cut.png";

  HeadlessGame game;
  Player player{game};
};

}  // namespace tandoloop::test
