/*
 * Checks the heart's first scene, where stethoscope, scanner and leads each take a reading before
 * the drip and the lamp get their turn. The table kChecks drives the tests that treat the three
 * readings alike: they use a tool, look for its loop and picture while it works, and wait for the
 * next tray to light up. The other tests deal with one tool each and its limits, such as how far
 * it may be pulled and when it starts to answer.
 */
#include "heart_fixture.h"

namespace tandoloop::test::heart {
namespace {

constexpr char kTrace[] = "Heart_View_Dayegram.png";

struct Check {
  std::string step;
  std::string tray;
  WorkingEnd end;
  std::string card;
  // What is heard and seen while the tool works, and whose turn it is then.
  std::string loop;
  std::string reading;
  std::string next_tray;
};

// The rows form a chain: next_tray of one row is the tray of the row below it, and the last row
// hands over to the drip. A new check has to be linked in on both sides.
const std::array<Check, 3> kChecks{{
    {"stethoscope", kStethoscopeTray, kChestPiece, "heart_ope_hint_tool1.png", "heart beat.mp3",
     "Heart_Beat_Anima_02.png", kScanner.picture},
    {"x-ray", kScanner.picture, kScanner, "heart_ope_hint_tool2.png", "x-ray.mp3", "HeartView_Heart_02.png",
     kLeadsTray},
    {"ECG", kLeadsTray, kMiddlePad, "heart_ope_hint_tool3.png", "ECG.mp3", kTrace, kDripTray},
}};

using HeartExamination = HeartTest;

TEST_F(HeartExamination, EachCheckRunsOnTheChestForThreeSecondsAndThenOffersTheNextTool) {
  game.open(scenes::heart_examination());
  for (const Check& check : kChecks) {
    SCOPED_TRACE(check.step);
    // The end given here belongs to the current tool, which makes no difference, since the next
    // tray must refuse to be picked up at all.
    EXPECT_FALSE(player.use(check.next_tray, check.end)) << "not due yet";
    ASSERT_TRUE(player.use(check.tray, check.end));

    game.wait(1);
    EXPECT_THAT(tip_of(check.end), IsNear({430, 460}, 25));
    EXPECT_THAT(game.mixer.loops(), ElementsAre(check.loop));
    EXPECT_TRUE(game.sees(check.reading));

    // One second has passed already, so about 2 more make up the three seconds of the check.
    EXPECT_THAT(time_until([&] { return looks_due(player.game, check.next_tray); }), About(2));
    EXPECT_THAT(game.mixer.loops(), IsEmpty());
    EXPECT_FALSE(game.sees(check.reading));
    EXPECT_FALSE(game.sees(check.card));
    game.wait(1);
    EXPECT_FALSE(player.use(check.tray, check.end)) << "used already";
  }
}

TEST_F(HeartExamination, AToolDroppedBesideThePatientGoesBackAndIsStillDue) {
  for (const Check& check : kChecks) {
    SCOPED_TRACE(check.step);
    play_until(check.step);
    // Read before the grab, because afterwards the tray is no longer at its place.
    const Point home = centre_of(check.tray);
    player.grab(check.tray);
    player.slide({100, 200});
    game.wait(0.3);
    EXPECT_TRUE(game.sees(check.card));
    EXPECT_FALSE(game.sees(kGear));

    player.lift();
    game.wait(0.3);
    EXPECT_THAT(centre_of(check.tray), IsNear(home));
    EXPECT_FALSE(game.sees(check.card));
    EXPECT_TRUE(game.sees(kGear));
    EXPECT_TRUE(player.use(check.tray, check.end));
    // The check has only just begun, so its loop is still playing when the key is pressed and has
    // to stop with the scene.
    player.press_back_key();
    EXPECT_THAT(game.mixer.loops(), IsEmpty());
  }
}

TEST_F(HeartExamination, PickingTheStethoscopeUpCancelsTheLinesStillToCome) {
  game.open(scenes::heart_examination());
  game.wait(3);
  player.tap(kStethoscopeTray);
  game.wait(5);
  EXPECT_THAT(game.voice_lines(),
              ElementsAre("aw my patient is in trouble.mp3", "there is something wrong with the heart.mp3"));
}

TEST_F(HeartExamination, AStethoscopePulledTooHighGoesBackWhileTheFingerIsStillDown) {
  game.open(scenes::heart_examination());
  player.grab(kStethoscopeTray);
  player.slide({145, 699});
  EXPECT_TRUE(game.sees(kChestPiece.picture));

  // The limit lies between y 699 and 701. Once past it, the tool is lost to this touch: sliding on
  // to the chest with the finger still down starts no reading.
  player.slide({145, 701});
  player.slide({460, 290});
  EXPECT_FALSE(game.sees(kChestPiece.picture));
  EXPECT_THAT(centre_of(kStethoscopeTray), IsNear({145, 170}));
  EXPECT_THAT(game.mixer.loops(), IsEmpty());
}

TEST_F(HeartExamination, LeadsFlickedOutOfReachStayBehindAndTakeNoReading) {
  game.open(scenes::heart_examination());
  player.grab(kStethoscopeTray);
  player.move({460, 290});  // Well inside the spot that the leads will aim at too.
  player.lift();
  game.wait(3.1);
  player.use(kScanner.picture, kScanner);
  game.wait(3.1);

  player.grab(kLeadsTray);
  // One jump past the chest. The leads stay below y 250 and take no reading, but the grip holds,
  // so the next move to the chest still works.
  player.move({530, 900});
  EXPECT_LT(tip_of(kMiddlePad).y, 250);
  EXPECT_FALSE(game.sees(kTrace));

  player.move({510, 240});
  EXPECT_TRUE(game.sees(kTrace));
}

TEST_F(HeartExamination, TheTraceScrollsAPixelAFrameAndWrapsAfterOneBeat) {
  play_until("ECG");
  player.grab(kLeadsTray);
  player.move({510, 240});
  for (int frame = 1; frame <= 150; ++frame) {
    game.tick();
    // The window starts at 10 and moves by one each frame: frame 1 shows 11, frame 64 shows 74 and
    // frame 65 wraps to 0. 150 frames cover two full beats of 75.
    ASSERT_EQ(game.sight(kTrace).value().quad.window,
              Rect(static_cast<float>((10 + frame) % 75), 0, 130, 40));
  }
}

TEST_F(HeartExamination, TheLampWaitsForTheDripToFinishAndAnswersOnlyInItsCorner) {
  const auto lights_at = [&](Point at) {
    player.press(at);
    const bool lit = game.sees(kBeam);
    player.lift();
    return lit;
  };
  play_until("drip");
  player.use(kDripTray, kDripTip);
  // The drip takes about 3 seconds. The point refused at 2.9 is the one that works at 3.1, so it
  // is the time that decides there. The two points in between fail by their place: one too far
  // left, one too low.
  game.wait(2.9);
  EXPECT_FALSE(lights_at({650, 800}));
  game.wait(0.2);
  EXPECT_FALSE(lights_at({570, 800}));
  EXPECT_FALSE(lights_at({650, 710}));
  EXPECT_TRUE(lights_at({650, 800}));
}

TEST_F(HeartExamination, ALampPulledPastTheLeftEdgeIsSwitchedOffAsIfLetGo) {
  play_until("lamp");
  player.press({650, 800});
  player.slide({310, 800});
  EXPECT_FALSE(game.sees(kBeam));
  EXPECT_TRUE(game.sees(kGear));
  player.lift();
  game.wait(0.5);

  pull_lamp(player);
  // The first pull clicks on and off, the second only on, since it puts the lamp in place. A
  // second "off" would mean that lifting the finger switched off a lamp that was dark already.
  EXPECT_EQ(game.mixer.count("light off.mp3"), 1);
  EXPECT_EQ(game.mixer.count("light on.mp3"), 2);
  EXPECT_TRUE(game.sees("opera_Cotton.png"));
}

}  // namespace
}  // namespace tandoloop::test::heart
