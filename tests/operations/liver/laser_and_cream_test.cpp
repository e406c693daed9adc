/*
 * Plays the laser and cream steps of the liver operation with a simulated finger and checks
 * pictures, sounds and pauses. The tests skip ahead with play_up_to and then drag a tool by its
 * home: a laser hit turns a sore into a mark, and the cream removes the mark. Tests that treat all
 * the sores read their positions beforehand, since the pictures vanish along the way.
 */
#include "app/banner_room.h"
#include "app/sounds.h"
#include "liver_fixture.h"

namespace tandoloop::test::liver {
namespace {

constexpr char kZap[] = "laser (2).mp3";
constexpr char kRing[] = "Indication.png";
constexpr Point kLaserHome{301, 88};
constexpr Point kTubeHome{472, 152};
constexpr Point kLowSpot{321, 498};
constexpr Point kRightSpot{544, 579};

class LaserAndCream : public LiverTest {
 protected:
  // Picks a tool up and, in one move, lands its working end on `goal`.
  void flick(Point home, const WorkingEnd& end, Point goal) {
    player.press(player.in_window(home));
    player.move(player.in_window(home) + Point{0, 1});
    // The tip is measured with the tool already in hand, so goal minus tip is the distance still
    // to go. With the tip at {300, 100} and the goal at {320, 150}, the finger moves on by {20,
    // 50}.
    player.move(player.finger() + goal - tip_of(end));
    player.lift();
  }

  // The laser doesn't follow all the way up to the top spots, so this aims at a spot's lower part.
  void zap(Point spot) { flick(kLaserHome, kLaserTip, spot - Point{0, 32}); }

  bool shows_at(const std::string& picture, Point at) {
    return std::ranges::any_of(game.sights(picture),
                               [&](const Sight& each) { return distance(each.centre(), at) < 1; });
  }
};

TEST_F(LaserAndCream, EachToolTreatsTheSpotUnderItsWorkingEndAlsoUnderABanner) {
  play_up_to("laser");
  make_room_for_banner(79);
  game.wait(1);
  // Read after the banner has changed the layout, so the centres are window positions that a
  // finger can aim at.
  const std::vector<Sight> sores = game.sights(kSore);

  std::size_t left = sores.size();
  for (const int spot : {4, 8, 0, 6, 2, 7, 3, 5, 1}) {
    const Point goal = sores[spot].centre();
    zap(goal);
    EXPECT_EQ(game.sights(kRing).size(), --left);
    EXPECT_TRUE(shows_at("phase4_laserlight2.png", goal)) << spot;
    game.wait(2.4);
    EXPECT_TRUE(shows_at(kMark, goal) && !shows_at(kSore, goal)) << spot;
  }

  // Lower marks come before those above them, since the tube's whole length counts.
  for (const int spot : {7, 0, 2, 1, 8, 3, 6, 5, 4}) {
    const Point goal = sores[spot].centre();
    flick(kTubeHome, kTubeNozzle, goal);
    game.wait(0.6);
    EXPECT_THAT(tip_of(kTubeNozzle), IsNear(goal, 20)) << spot;
    game.wait(1.8);
    EXPECT_FALSE(shows_at(kMark, goal)) << spot;
  }
  EXPECT_EQ(game.mixer.count("cream.mp3"), 9);
}

TEST_F(LaserAndCream, ALaserLetGoOffTheSpotsGoesHomeAndTheTubeStaysLocked) {
  play_up_to("laser");
  EXPECT_FALSE(player.use(kTubeNozzle.picture, kTubeNozzle));

  player.grab(kLaserPanel);
  player.move({700, 300});
  const Point tip = tip_of(kLaserTip);
  player.move({500, 620});
  // The finger went left as well as up, yet the tip may not change in either direction: a move
  // that ends too high is refused as a whole.
  EXPECT_EQ(tip_of(kLaserTip), tip) << "it must not follow this high";
  EXPECT_EQ(game.sights(kRing).size(), 9u);
  EXPECT_FALSE(settings_show());

  player.lift();
  expect_after(0.3, [&] { return due(kLaserPanel); });
  EXPECT_FALSE(game.sees(kLaserTip.picture) || game.sees(kRing) || game.sees(kMark));
  EXPECT_TRUE(settings_show());
}

TEST_F(LaserAndCream, AHitZapsForAFifthOfASecondAndHoldsTheLaserUntilTwoSecondsAfterTheLatest) {
  play_up_to("laser");
  zap(kLowSpot);
  game.wait(0.5);
  // Twelve plays in a fifth of a second come to sixty a second. After half a second the burst is
  // over.
  EXPECT_EQ(game.mixer.count(kZap), 12);
  zap(kLowSpot);
  game.wait(0.5);
  EXPECT_EQ(game.mixer.count(kZap), 12) << "a fading sore is not zapped again";

  zap(kRightSpot);
  // The pause starts again with the new hit. Counted from the first one, about a second earlier,
  // it would end near 1 s here and fail the early check at 1.965 s.
  expect_after(2, [&] { return settings_show(); });
  EXPECT_EQ(game.mixer.count(kZap), 24);
  EXPECT_EQ(game.sights(kMark).size(), 2u);
  EXPECT_TRUE(game.wait_to_see(kLaserPanel, 0.3));
}

TEST_F(LaserAndCream, ALaserSnatchedOnItsWayHomeStaysOnItsNextSpot) {
  play_up_to("laser");
  player.tap(kLaserPanel);
  zap(kRightSpot);
  // The trip home takes 0.3 s, so a homeward move still running would have ended by now.
  game.wait(1);
  ASSERT_TRUE(game.sees(kLaserTip.picture));
  EXPECT_THAT(tip_of(kLaserTip), IsNear(kRightSpot, 30));
  EXPECT_FALSE(game.sees(kLaserPanel));
}

TEST_F(LaserAndCream, TheLastSpotOfEachToolStartsTheNextStepAfterItsPause) {
  play_up_to("laser");
  const std::vector<Sight> sores = game.sights(kSore);
  for (const Sight& sore : sores) zap(sore.centre());
  expect_after(2, [&] { return due(kTubeNozzle.picture); });
  game.wait(0.4);
  EXPECT_FALSE(due(kLaserPanel));

  for (const Sight& sore : sores) {
    // Waiting before the flick, not after it, leaves the last flick directly ahead of the timing
    // checks.
    game.wait(2.4);
    flick(kTubeHome, kTubeNozzle, sore.centre());
  }
  game.mixer.effects.clear();
  expect_after(2, [&] { return game.mixer.count(kCompletionSound) == 1; });
  // The check above ends 2.035 s after the last flick, so this one looks at about 2.98 s and 3.05
  // s: the voice follows the chime by a second.
  expect_after(0.98, [&] { return game.mixer.count("time to stitch the scar precisly .mp3") == 1; });
}

TEST_F(LaserAndCream, TheLayerIsDeafUntilTheIncisionRevealsIt) {
  play_up_to("cotton");
  player.press(kLaserHome);
  player.slide(kLowSpot + Point{100, -140});
  game.wait(0.5);
  EXPECT_EQ(game.mixer.count(kZap), 0);
  EXPECT_EQ(game.mixer.count("i should use the laser light .mp3"), 0);
}

}  // namespace
}  // namespace tandoloop::test::liver
