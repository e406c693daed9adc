/*
 * Plays the stomach scan with fingers and reads the result from the pictures shown, the mixer, and
 * the globals rndmObject and check_scale_stomach. Each scan is pushed over a plain scene, so it
 * can be popped and pushed again until the object hides where a test needs it. The tests then
 * steer the lens with the knob, through the Player, and check the find and the loops.
 */
#include <set>

#include "app/sounds.h"
#include "operations/stomach/blood_bacteria11.h"
#include "support/walkthroughs/stomach.h"

namespace tandoloop::test::stomach {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point kStick{650, 220};
constexpr char kHum[] = "Joystick.m4a";
constexpr char kTicking[] = "stomach_navigator button tap.mp3";

class StomachScan : public testing::Test {
 protected:
  StomachScan() { game.open(std::make_unique<Scene>()); }

  void push_scan() {
    director().push_scene(Blood_Bacteria11::scene());
    game.tick();
  }

  // Scans again until the object happens to be hidden there.
  void push_scan_hiding_at(Point place) {
    // The loop ends only when the object's centre equals the place exactly, so the place must be
    // one of the scan's own hiding places. A miss is popped first, so scans do not pile up.
    for (push_scan(); object() != place; push_scan()) {
      director().pop_scene();
      game.tick();
    }
  }

  Point lens() { return game.sight(kLens).value().centre(); }
  Point object() { return swallowed_object(game).value().centre(); }

  HeadlessGame game;
  Player player{game};
};

TEST_F(StomachScan, EveryHidingPlaceMustBeSearchedForAndCanBeFound) {
  std::set<std::tuple<SwallowedObject, float, float>> seen;
  // All 20 pairs of object and place must turn up. The limit of 300 makes a pair that never comes
  // fail the count below instead of looping on.
  for (int scans = 0; scans < 300 && seen.size() < 20; ++scans) {
    // The flag is a global, and the scan of the round before left it true.
    check_scale_stomach = false;
    push_scan();
    const Point place = object();
    seen.emplace(rndmObject, place.x, place.y);
    EXPECT_TRUE(game.sees(rndmObject == kCoin ? kCoinPicture : kKeyPicture));
    // A touch in the corner, far from the knob, must find nothing.
    player.press({50, 50});
    player.move({60, 60});
    player.lift();
    ASSERT_FALSE(check_scale_stomach) << place;

    steer_to_object(player);
    player.lift();
    game.wait(0.5);
    ASSERT_TRUE(check_scale_stomach) << place;
    EXPECT_THAT(lens(), IsNear(place));
    game.wait(1.1);
    ASSERT_FALSE(game.sees(kLens));
  }
  EXPECT_EQ(seen.size(), 20u);
}

TEST_F(StomachScan, KnobSteersInEightDirectionsAndKeepsTheLastInTheMiddleOrOutOfReach) {
  push_scan_hiding_at({270, 920});
  // Each row holds the knob's offset from its middle and the lens's step in one tick. An offset of
  // 30 on an axis adds nothing, while 60 adds 5. The last two rows keep the (-5, 0) before them:
  // the middle gives no direction, and 105 is out of reach where 103 was not.
  const std::vector<std::pair<Point, Point>> steps{
      {{20, 20}, {0, 0}},   {{0, 60}, {0, 5}},     {{60, 60}, {5, 5}},     {{60, 30}, {5, 0}},
      {{60, -60}, {5, -5}}, {{-30, -60}, {0, -5}}, {{-60, -60}, {-5, -5}}, {{-60, 60}, {-5, 5}},
      {{-103, 0}, {-5, 0}}, {{0, 0}, {-5, 0}},     {{0, 105}, {-5, 0}}};
  player.press(kStick);
  for (const auto& [offset, step] : steps) {
    const Point before = lens();
    player.move(kStick + offset);
    game.tick();
    EXPECT_THAT(lens() - before, IsNear(step)) << "knob at " << offset;
  }
  EXPECT_THAT(game.mixer.loops(), ElementsAre(kHum, kTicking));

  // At 5 units a tick and 60 ticks a second, 3 seconds would be 900 units, more than the screen's
  // 768, so the lens must have stopped at the edge.
  game.wait(3);
  EXPECT_NEAR(lens().x, 4, 0.1);
  player.lift();
  EXPECT_THAT(game.sight(kKnob)->centre(), IsNear(kStick));
  EXPECT_THAT(game.mixer.loops(), IsEmpty());
}

TEST_F(StomachScan, LensLeftOverTheObjectFindsItWithTheNextMoveAnywhere) {
  push_scan_hiding_at({450, 102});
  player.press(kStick);
  // Straight down for 1.3 seconds is 78 ticks of 5 units, 390 in all.
  player.move(kStick - Point{0, 60});
  game.wait(1.3);
  player.lift();
  EXPECT_EQ(game.mixer.count(kCompletionSound), 0);

  player.press({100, 900});
  player.slide({200, 900});
  EXPECT_EQ(game.mixer.count(kCompletionSound), 1);
}

TEST_F(StomachScan, NoLoopOutlivesTheScanThoughFingersStayOnTheKnob) {
  push_scan();
  steer_to_object(player);
  EXPECT_THAT(game.mixer.loops(), ElementsAre(kHum));

  // The first finger is still down, so no lift comes to end the loops when the scan closes.
  Player other_finger(game, 1);
  other_finger.tap(kKnob);
  other_finger.grab(kKnob);
  other_finger.move(kStick + Point{60, 0});
  game.wait(1.6);
  EXPECT_FALSE(game.sees(kLens));
  EXPECT_THAT(game.mixer.loops(), IsEmpty());
  EXPECT_TRUE(game.mixer.sounds("drag the light .mp3"));
}

}  // namespace
}  // namespace tandoloop::test::stomach
