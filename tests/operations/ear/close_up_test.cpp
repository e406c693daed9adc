/*
 * Plays the ear close-up through simulated fingers and checks what is drawn, heard and opened as a
 * result. Tools come due one after another, from suction through laser, cream and plucker to
 * spray, so a test either opens the scene and begins with suction or calls play_until to reach a
 * later tool. Waits advance the same running game, which makes each expected time count from the
 * step before it. The last test leaves the ear out and drives the particle overlay in a bare
 * scene.
 */
#include "ear_fixture.h"
#include "operations/ear/phase3_ear_view.h"

namespace tandoloop::test::ear {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Indices matter to the tests below. Heights grow upward, so kPimples[1] at 589 is the lower
// pimple and kPimples[0] at 800 the upper.
constexpr Point kPimples[] = {{374, 800}, {366, 589}};
constexpr Point kCuts[] = {{264, 799}, {245, 615}, {318, 388}};
constexpr Point kDust[] = {{251, 493}, {306, 706}, {468, 788}};
constexpr char kLaserHum[] = "laser (2).mp3";

class EarCloseUp : public EarTest {
 protected:
  // Treats one spot in a drag of its own. The tool comes in from the right, past no other spot.
  void treat(const Instrument& tool, Point spot) {
    // For the cut at {245, 615} the finger rises along x = 560 to 595, then crosses left while
    // climbing the last 20.
    drag(tool, {{560, 300}, {560, spot.y - 20}, spot});
    player.lift();
  }

  // The number of rings that light up when a tool is picked up.
  std::size_t rings_for(const Instrument& tool) {
    // Counts the spots still untreated, since a treated one no longer lights up. A tool that is
    // not yet due gives 0.
    player.grab(tool.tray);
    game.wait(0.1);
    const std::size_t rings = count(kRing);
    player.lift();
    EXPECT_EQ(count(kRing), 0);
    return rings;
  }

  bool germ_tray_is_in() {
    const std::optional<Sight> tray = game.sight(kGermTray);
    // A tray can be drawn while parked off the left edge, so being sighted is not enough: part of
    // it must lie beyond x = 0.
    return tray && tray->box.right() > 0;
  }
};

TEST_F(EarCloseUp, OnlyTheSuctionAnswersAtFirstAndAWrongDropPutsItBack) {
  game.open(phase3_EarView::scene());
  for (const Instrument& tool : {kLaser, kCream, kPlucker, kSpray})
    EXPECT_EQ(rings_for(tool), 0) << tool.tray;

  drag(kSuction, {{200, 700}});
  EXPECT_TRUE(game.sees("Ear_001.png"));
  EXPECT_FALSE(game.sees(kSuction.tray) || game.sees(kGear));
  player.lift();
  EXPECT_FALSE(game.sees("Ear_001.png") || game.sees(kSuction.end.picture));
  EXPECT_TRUE(looks_due(game, kSuction.tray) && game.sees(kGear) && game.sees("EarView_water_1.png"));
}

TEST_F(EarCloseUp, SuctionInTheVeryFirstSecondStillLeadsToTheLaser) {
  game.open(phase3_EarView::scene());
  player.grab(kSuction.tray);
  player.move({560, 260});
  player.lift();
  // With the finger last at {560, 260}, the tip is expected about 81 to the left and 158 above it.
  EXPECT_THAT(tip_of(kSuction.end), IsNear({479, 418}, 20));
  EXPECT_THAT(time_until([&] { return game.sees("EarView_water_3.png"); }), About(0.7));
  EXPECT_FALSE(game.sees(kGear));
  EXPECT_THAT(time_until_due(kLaser), About(1.3));
  EXPECT_FALSE(game.sees("EarView_water_3.png") || game.sees(kSuction.end.picture) ||
               looks_due(game, kSuction.tray));
  EXPECT_THAT(time_until([&] { return game.mixer.count(kCompletionSound) == 1; }), About(0.3));
}

TEST_F(EarCloseUp, TheLaserHumsOnlyWhileItIsHeld) {
  play_until("laser");
  const Point tray = game.sight(kLaser.tray).value().centre();
  player.press(tray);
  second_finger.press(tray);
  EXPECT_THAT(game.mixer.loops(), ElementsAre(kLaserHum));
  second_finger.lift();
  EXPECT_THAT(game.mixer.loops(), ElementsAre(kLaserHum)) << "the laser is still in the first finger's hand";
  player.lift();
  EXPECT_THAT(game.mixer.loops(), IsEmpty());

  player.press(tray);
  // The finger is still down here, so the back key alone has to end the hum.
  player.press_back_key();
  EXPECT_THAT(game.mixer.loops(), IsEmpty());
}

TEST_F(EarCloseUp, TheLaserOnlyFollowsSidewaysNearTheTop) {
  play_until("laser");
  player.grab(kLaser.tray);
  player.move({700, 680});
  const Point low = tip_of(kLaser.end);
  player.move({650, 900});
  // The finger went 50 left and 220 down, yet the tip goes 70 left and keeps its height, so it is
  // not at a fixed offset from the finger.
  EXPECT_THAT(tip_of(kLaser.end), IsNear(low + Point{-70, 0}));
}

TEST_F(EarCloseUp, SpotsAreTreatedInAnyOrderOverSeveralDrags) {
  play_until("laser");
  treat(kLaser, kPimples[1]);
  EXPECT_EQ(rings_for(kLaser), 1);
  treat(kLaser, kPimples[0]);
  EXPECT_EQ(game.mixer.count(kPraise), 0) << "the laser is praised only when it ends on the lower pimple";
  EXPECT_THAT(time_until_due(kCream), About(2.0));
  EXPECT_EQ(count("EarView_pimple.png"), 0);

  treat(kCream, kCuts[2]);
  treat(kCream, kCuts[0]);
  EXPECT_EQ(rings_for(kCream), 1);
  EXPECT_EQ(game.mixer.count(kPraise), 0);
  treat(kCream, kCuts[1]);
  EXPECT_EQ(game.mixer.count(kPraise), 1);
  EXPECT_THAT(time_until_due(kPlucker), About(4.0));
  EXPECT_EQ(count("EarView_Cut.png") + count("EarView_Spread_Tube.png"), 0);
  EXPECT_TRUE(game.sees("Ear_004.png"));

  for (int germ = 0; germ < 2; ++germ) {
    player.grab(kPlucker.tray);
    ASSERT_TRUE(catch_germ(player));
    // Must come before the lift, because lifting while a germ is carried loses it.
    drop_germ(player);
    player.lift();
  }
  EXPECT_NE(event_particle, nullptr);
  EXPECT_THAT(time_until_due(kSpray), About(2.5));

  treat(kSpray, kDust[2]);
  treat(kSpray, kDust[0]);
  EXPECT_EQ(rings_for(kSpray), 1);
  EXPECT_NE(spray_particle, nullptr);
  treat(kSpray, kDust[1]);
  EXPECT_THAT(time_until([&] { return game.java.screens.back() == "Tandoloop_Phase_3_Done"; }), About(4.3));
  // Nine tools, two pimples, three cuts, two germs, and the card.
  EXPECT_EQ(game.mixer.count(kCompletionSound), 17);
}

TEST_F(EarCloseUp, ThePluckerCarriesOneGermAndLosesItWhenLetGo) {
  play_until("plucker");
  player.grab(kPlucker.tray);
  ASSERT_TRUE(catch_germ(player));
  EXPECT_FALSE(catch_germ(player));
  EXPECT_EQ(game.mixer.count("plucker.mp3"), 1);
  EXPECT_TRUE(germ_tray_is_in());
  player.snapshot("carrying a germ");
  player.lift();
  // Two rings mean the lost germ is back to be caught again.
  EXPECT_EQ(rings_for(kPlucker), 2);

  // Let go at once, while the tray is still sliding in.
  player.grab(kPlucker.tray);
  ASSERT_TRUE(catch_germ(player));
  player.lift();
  game.wait(0.5);
  EXPECT_FALSE(germ_tray_is_in());
}

TEST_F(EarCloseUp, ASecondRequestMovesThePendingBurstAndOneAtTheTopSilencesTheRest) {
  auto scene = std::make_unique<Scene>();
  ParticleSetup* overlay = scene->add(ParticleSetup::create());
  game.open(std::move(scene));
  overlay->EventParticle(false, {100, 100}, 0.3);
  overlay->EventParticle(false, {600, 800}, 2);
  // The burst keeps the first request's 0.3 delay but takes the second's position. The later wait
  // of 3 runs past the second's delay of 2 to show that no other burst follows.
  EXPECT_THAT(time_until([&] { return !game.sights().empty(); }), About(0.3));
  EXPECT_THAT(game.sights().front().centre(), IsNear({600, 800}, 80));
  game.wait(3);
  EXPECT_EQ(game.mixer.count(kCompletionSound), 1);

  // Gives the burst a loop to silence; without it the final check would pass trivially.
  audio().play(kLaserHum, Play::kLooped);
  overlay->ResetParticle(true, {100, 100}, 0.3);
  ASSERT_TRUE(game.wait_until([&] { return !game.sights().empty(); }));
  // With true as the first argument, the {100, 100} passed in does not decide the place.
  EXPECT_THAT(game.sights().front().centre(), IsNear({384, 1024}, 80));
  EXPECT_THAT(game.mixer.loops(), IsEmpty());
}

}  // namespace
}  // namespace tandoloop::test::ear
