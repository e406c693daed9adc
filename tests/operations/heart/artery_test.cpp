/*
 * Covers the artery part of the heart operation: two clamps, two cuts, the new tube and two rubs
 * of cream. Most tests use play_until() to reach a step, then catch, drop or tap a tool at a
 * chosen moment, because touches during a tool's work or its trip home are where two movements can
 * compete for it. The two-finger tests check which finger owns a tool. Waits are tuned to the
 * lengths of the animations, so changing one of those means changing the waits too.
 */
#include "heart_fixture.h"

namespace tandoloop::test::heart {
namespace {

constexpr char kCutMark[] = "Heart_View_Start_Heart_pipe_cut_siger_part.png";
constexpr char kCutArtery[] = "Heart_View_Start_Heart_pipe_Cut.png";
constexpr char kSmear[] = "Heart_View_Start_Spread_Tube.png";
constexpr Point kScissorsHome{410, 160};

class HeartArtery : public HeartTest {
 protected:
  // Makes the last cut, and catches the scissors on their way back with the first finger.
  void catch_the_scissors_after_the_last_cut() {
    // The tap on the ring makes the second cut and starts the half second in which the scissors
    // travel home. The grab has to follow with no wait, or they would be out of reach of this
    // case.
    play_until("second cut");
    tap_ring_beside(player, kPlacedScissors);
    player.grab(kBlades.picture);
    player.move({150, 500});
  }
};

TEST_F(HeartArtery, IsDeafUntilTheIncisionRevealsIt) {
  play_until("cotton");
  // The stroke runs from the shelf up to where the artery will lie, which covers both places that
  // could answer too early.
  player.press({40, 260});
  player.slide({450, 820});
  EXPECT_EQ(game.mixer.count("scissor pick.mp3"), 0);
}

TEST_F(HeartArtery, OnlyTheToolThatIsDueAnswersAndAWrongDropSendsItBack) {
  struct Drop {
    std::string step;
    std::string tool;
    Point home;
    std::string card;
    bool card_stays;
  };
  // The rows stand in the order of play. Both clamps share one picture, so only their homes, at x
  // 90 and x 250, tell them apart. card_stays marks the tools whose card remains after a put-back.
  const std::array<Drop, 5> drops{{
      {"first clamp", kClampJaws.picture, {90, 180}, "Heart_Operation_Start_View_hit_1.png", false},
      {"second clamp", kClampJaws.picture, {250, 180}, "Heart_Operation_Start_View_hit_1.png", false},
      {"scissors", kBlades.picture, kScissorsHome, "Heart_Operation_Start_View_hit_2.png", true},
      {"new tube", kNewTube.picture, {550, 160}, "Heart_Operation_Start_View_hit_3.png", true},
      {"first rub", kCreamNozzle.picture, {660, 170}, "Heart_Operation_Start_View_hit_4.png", false},
  }};
  for (const Drop& drop : drops) {
    SCOPED_TRACE(drop.step);
    play_until(drop.step);
    // Reaching the step makes sounds of its own. With those cleared, the empty list proves that
    // the other homes are deaf, and the single pick-up sound at the end belongs to this drop.
    game.mixer.effects.clear();
    for (const Drop& other : drops) {
      if (&other != &drop) player.tap(other.home);
    }
    EXPECT_THAT(game.mixer.effects, IsEmpty());

    // The press goes by place and not by picture, because a picture can't say which of the two
    // clamps is meant.
    player.press(drop.home);
    player.slide({150, 500});
    EXPECT_TRUE(game.sees(drop.card));
    EXPECT_FALSE(game.sees(kGear));
    player.lift();
    game.wait(0.3);
    EXPECT_THAT(centre_of(drop.tool), IsNear(drop.home));
    EXPECT_EQ(game.sees(drop.card), drop.card_stays);
    EXPECT_TRUE(game.sees(kGear));
    EXPECT_FALSE(player.ring());
    EXPECT_THAT(game.mixer.effects, ElementsAre(kPickUpSound));
  }
}

TEST_F(HeartArtery, TheSecondCutWaitsForTheFirstToBePlacedAndTapped) {
  play_until("scissors");
  player.grab(kBlades.picture);
  // This is the spot of the second cut. The scissors must not settle there while the first cut is
  // still to be made.
  player.move({510, 880});
  EXPECT_FALSE(game.sees(kPlacedScissors));

  // The same grip now passes the first spot and goes on to the second. One cut sound and no mark
  // mean that the first spot took the scissors, that the second did not, and that a mark needs a
  // tap.
  player.slide({390, 740});
  player.slide({510, 880});
  EXPECT_EQ(game.mixer.count("Scissor cut.mp3"), 1);
  EXPECT_FALSE(game.sees(kCutMark));
}

TEST_F(HeartArtery, ATouchOnThePlacedScissorsCutsThoughTheirHiddenTrayLiesOverThem) {
  play_until("scissors again");
  player.grab(kBlades.picture);
  player.move({480, 730});
  player.lift();
  game.wait(0.3);

  ASSERT_TRUE(tap_ring_beside(player, kPlacedScissors));
  // One mark for each cut. About half a second later the picture of the cut artery takes the place
  // of both.
  EXPECT_EQ(game.sights(kCutMark).size(), 2);
  EXPECT_THAT(time_until([&] { return game.sees(kCutArtery); }), About(0.5));
  EXPECT_TRUE(looks_due(player.game, kNewTube.picture));
  EXPECT_FALSE(game.sees(kCutMark));
}

TEST_F(HeartArtery, TheRingStaysOnPlacedScissorsWhenTheirHiddenTrayIsPickedUp) {
  play_until("first cut");
  // The scissors lie on the artery here, but their hidden tray still answers at its home on the
  // shelf. Picking it up must neither move the ring to the tray nor bring the blades back.
  player.tap(kScissorsHome);
  game.wait(0.4);
  EXPECT_THAT(player.ring(), Optional(IsNear({480, 720})));
  EXPECT_FALSE(game.sees(kBlades.picture));
}

// In the half second after the last cut the scissors can still be caught on their way back. They stay with
// the finger that caught them, card and all, whatever another finger does, and only its lift sends them home.
TEST_F(HeartArtery, ScissorsCaughtAfterTheLastCutStayInTheHandThatCaughtThem) {
  constexpr char kScissorsCard[] = "Heart_Operation_Start_View_hit_2.png";
  catch_the_scissors_after_the_last_cut();
  // This position is the baseline for the checks below. The second finger presses exactly here, on
  // top of the scissors that the first finger holds.
  const Point in_hand = centre_of(kBlades.picture);
  second_finger.press(in_hand);
  second_finger.move({600, 700});
  second_finger.lift();
  EXPECT_THAT(centre_of(kBlades.picture), IsNear(in_hand)) << "taken by another finger";

  // 0.6 seconds run past the half second after which the cuts end and loose scissors would be
  // home.
  game.wait(0.6);
  EXPECT_THAT(centre_of(kBlades.picture), IsNear(in_hand)) << "sent home by the end of the cuts";
  EXPECT_TRUE(game.sees(kScissorsCard));
  second_finger.tap(Point{700, 600});
  game.wait(0.4);
  EXPECT_THAT(centre_of(kBlades.picture), IsNear(in_hand)) << "let go by another finger";

  second_finger.grab(kNewTube.picture);
  second_finger.move({600, 700});
  player.move({200, 500});
  // The first finger went from x 150 to x 200, so the scissors must be 50 further right, even with
  // the tube in the other hand.
  EXPECT_THAT(centre_of(kBlades.picture), IsNear(in_hand + Point{50, 0}));
  second_finger.lift();
  player.lift();
  game.wait(0.4);
  EXPECT_THAT(centre_of(kBlades.picture), IsNear(kScissorsHome));
}

// A lift puts away only what the tool that it lets go of put up.
TEST_F(HeartArtery, LettingGoOfTheCaughtScissorsLeavesTheTubesCardAndRingToTheHandThatHoldsIt) {
  constexpr char kTubeCard[] = "Heart_Operation_Start_View_hit_3.png";
  catch_the_scissors_after_the_last_cut();
  // The new tube falls due only when the half second of the cuts is over, so the second finger
  // can't take it sooner.
  game.wait(0.6);
  second_finger.grab(kNewTube.picture);
  second_finger.move({600, 700});
  game.wait(0.5);
  ASSERT_TRUE(game.sees(kTubeCard));
  // The ring on the screen belongs to the tube by now, though the first finger is asked for it. It
  // is read before the lift to compare afterwards, and the assertion keeps the later *ring from
  // reading an empty value.
  const std::optional<Point> ring = player.ring();
  ASSERT_TRUE(ring);

  player.lift();
  game.wait(0.5);
  EXPECT_TRUE(game.sees(kTubeCard));
  EXPECT_THAT(player.ring(), Optional(IsNear(*ring)));

  // The tube keeps its card, as it always does; its ring goes with it.
  second_finger.lift();
  game.wait(0.5);
  EXPECT_TRUE(game.sees(kTubeCard));
  EXPECT_FALSE(player.ring());
}

TEST_F(HeartArtery, TheFirstRubTakesNoTouchesForTwoSeconds) {
  play_until("first rub");
  player.use(kCreamNozzle.picture, kCreamNozzle);
  game.wait(1.7);
  // Refused at 1.7 seconds, while the rub still runs. Its loop ends about 0.2 seconds later, and
  // the chime follows half a second after that.
  EXPECT_FALSE(player.use(kCreamNozzle.picture, kCreamNozzle));
  EXPECT_THAT(time_until([&] { return game.mixer.loops().empty(); }), About(0.2));

  const long chimes = game.mixer.count(kCompletionSound);
  EXPECT_THAT(time_until([&] { return game.mixer.count(kCompletionSound) > chimes; }), About(0.5));
}

TEST_F(HeartArtery, CreamCaughtInMidRubRightsItselfAndRubsTheOtherEndInFull) {
  play_until("first rub");
  player.use(kCreamNozzle.picture, kCreamNozzle);
  // At 2.05 seconds touches are accepted again but the cream is still turned over, with its tip to
  // the right of its centre. At 2.35, in the next test, it is already on its way back.
  game.wait(2.05);
  player.grab(kCreamNozzle.picture);
  EXPECT_GT(tip_of(kCreamNozzle).x, centre_of(kCreamNozzle.picture).x);

  player.move({400, 800});
  game.wait(1.6);
  // Full opacity shows that the second rub ran to its end and was not cut short by what was left
  // of the first.
  EXPECT_EQ(game.sight(kSmear).value().opacity(), 255);
  EXPECT_THAT(centre_of(kSmear), IsNear({395, 820}));
}

// Touches come back while the first rub still brings the cream back to its shelf: caught then, it follows the
// finger from its first move.
TEST_F(HeartArtery, CreamCaughtOnItsWayBackFromTheFirstRubFollowsTheFinger) {
  play_until("first rub");
  player.use(kCreamNozzle.picture, kCreamNozzle);
  game.wait(2.35);
  ASSERT_TRUE(player.grab(kCreamNozzle.picture));
  for (const Point to : {Point{620, 300}, Point{600, 350}, Point{580, 400}, Point{560, 450}}) {
    // A frame runs before and after each move. A homeward movement that was still active would
    // pull the cream off the finger in one of them, by more than the one unit allowed.
    game.tick();
    player.move(to);
    game.tick();
    EXPECT_THAT(centre_of(kCreamNozzle.picture), IsNear(to, 1));
  }
}

TEST_F(HeartArtery, TheSecondRubHandsOverToTheStitches) {
  play_until("second rub");
  player.use(kCreamNozzle.picture, kCreamNozzle);
  // Each measurement starts where the last one ended: the loop stops at 2 seconds, the gear is
  // back at 2.5, the stitches begin at 3.5 and the cut artery is gone at about 4.2.
  EXPECT_THAT(time_until([&] { return game.mixer.loops().empty(); }), About(2));
  EXPECT_THAT(time_until([&] { return game.sees(kGear); }), About(0.5));
  EXPECT_FALSE(looks_due(player.game, kCreamNozzle.picture));
  EXPECT_THAT(time_until([&] { return game.sees("opera_Opration_Cut.png"); }), About(1));
  EXPECT_THAT(time_until([&] { return !game.sees(kCutArtery); }), About(0.7));
}

}  // namespace
}  // namespace tandoloop::test::heart
