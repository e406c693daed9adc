/*
 * Checks the stomach examination tool by tool: which one can be picked up at a given moment, what
 * a wrong drop or an interrupted drag does, and when sounds and voice lines come. The fixture
 * opens the scene afresh for each test, and play_through brings it to the step in question. Sounds
 * are counted over the whole test, even across a second opening of the scene, so checks compare
 * totals or the change since a starting count.
 */
#include "app/scenes.h"
#include "operations/common/step_test.h"
#include "support/walkthroughs/stomach.h"

namespace tandoloop::test::stomach {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Points where a finger takes hold of the tools. They need not be the centres of the pictures: the
// lamp is pressed at {650, 800} but rests centred on kLampHome.
constexpr Point kSyringeAt{145, 170}, kCuffAt{330, 170}, kDripAt{540, 170}, kCameraAt{690, 120},
    kLampAt{650, 800};
constexpr Point kLampHome{805, 755};

class StomachExamination : public StepTest {
 protected:
  StomachExamination() { game.open(scenes::stomach_examination()); }

  void play_through(const std::string& last) { StepTest::play_through(examination_steps(), last); }

  Names tools_that_answer() {
    Names tools;
    if (picks_at(kSyringeAt)) tools.push_back("syringe");
    if (picks_at(kCuffAt)) tools.push_back("cuff");
    if (picks_at(kDripAt)) tools.push_back("drip");
    if (picks_at(kCameraAt)) tools.push_back("camera");
    if (picks_at(kLampAt)) tools.push_back("lamp");
    // Gives whatever the probing set in motion time to settle before the caller plays on.
    game.wait(0.4);
    return tools;
  }

  // Expects an effect to start once more after just that time.
  void expect_to_hear(const std::string& effect, Seconds after) {
    // Comparing with the count so far allows for earlier plays of the same effect. For a time of 5
    // s it must be unchanged at 4.9 s and exactly one higher at 5.1 s.
    const long before = game.mixer.count(effect);
    game.wait(after - 0.1);
    EXPECT_EQ(game.mixer.count(effect), before) << effect << " is early";
    game.wait(0.2);
    EXPECT_EQ(game.mixer.count(effect), before + 1) << effect;
  }
};

TEST_F(StomachExamination, OffersOneToolAtATimeEvenAfterAnEarlierScan) {
  check_scale_stomach = true;
  // The tools that should answer before the step is played. Injection, pump and scan go on with a
  // tool already in place, so nothing may be picked up then. A step missing from this map makes
  // at() throw and the test fail.
  const std::map<std::string, Names> due{
      {"syringe", {"syringe"}}, {"injection", {}},      {"cuff", {"cuff"}}, {"pump", {}},
      {"drip", {"drip"}},       {"camera", {"camera"}}, {"scan", {}},       {"lamp", {"lamp"}}};
  for (const Step& step : examination_steps()) {
    EXPECT_EQ(tools_that_answer(), due.at(step.name)) << "before " << step.name;
    step.play(player);
  }
  EXPECT_TRUE(game.sees(kCottonBall.picture));
}

TEST_F(StomachExamination, AsksForTheInjectionOnlyIfTheSyringeIsLeftAlone) {
  expect_to_hear("time for the injection.mp3", 5);

  game.open(scenes::stomach_examination());
  // Opening the scene again restarts the five seconds. The tap comes 0.2 s before they are up, and
  // the total stays at the one line heard in the first round.
  game.wait(4.8);
  player.tap(kSyringeAt);
  game.wait(5);
  EXPECT_EQ(game.mixer.count("time for the injection.mp3"), 1);
}

TEST_F(StomachExamination, ToolsDroppedElsewhereGoHomeAndStayDue) {
  // Picture, point to press, hint card, centre at rest, and the last step to play before the next
  // tool is due. A centre may lie on or below the bottom edge, as with the drip, pressed at {540,
  // 170} but centred on {540, 0}.
  const std::vector<std::tuple<std::string, Point, std::string, Point, std::string>> tools{
      {kSyringeTray, kSyringeAt, "Stomach_Hint_01.png", {145, 170}, "injection"},
      {kCuffTray, kCuffAt, "Stomach_Hint_02.png", {330, 170}, "pump"},
      {kDripTray, kDripAt, "heart_ope_hint_tool4.png", {540, 0}, "drip"},
      {kCameraEye.picture, kCameraAt, "Stomach_Hint_03.png", {650, -450}, "camera"}};
  for (const auto& [tray, at, card, home, last_step] : tools) {
    SCOPED_TRACE(tray);
    drop_beside_the_patient(at, card, {40, 100});
    EXPECT_THAT(box_of(tray).centre(), IsNear(home));
    play_through(last_step);
  }
  EXPECT_TRUE(game.sees(kLens));
}

TEST_F(StomachExamination, DrummingOnThePlungerInjectsOnce) {
  play_through("syringe");
  // Read before the taps, because the ring is gone once the plunger has been pushed.
  const Point plunger = player.ring().value();
  for (int taps = 0; taps < 4; ++taps) player.tap(plunger);
  EXPECT_FALSE(player.ring());
  EXPECT_EQ(game.mixer.count("injection.mp3"), 1);
  EXPECT_TRUE(game.wait_to_see("Injection_04.png", 0.5));
  expect_to_hear("let's check the blood pressure .mp3", 0.35);
}

TEST_F(StomachExamination, ThreePumpsFillTheMeterAndAFourthDoesNothing) {
  play_through("cuff");
  const Point bulb = player.ring().value();
  for (const auto& [share, asks_for_more] : {std::pair{0.3, true}, {0.7, true}, {1.0, false}, {1.0, false}}) {
    player.tap(bulb);
    game.wait(0.1);
    EXPECT_NEAR(box_of("Blood-_presure_mitter_02.png").height / box_of(kMeter).height, share, 0.01);
    EXPECT_EQ(player.ring().has_value(), asks_for_more);
  }
  EXPECT_EQ(game.mixer.count("blood pressure check.mp3"), 3);
  // This time runs from the end of the wait after the fourth tap, although the third one filled
  // the meter.
  expect_to_hear("give some saline.mp3", 0.77);
  EXPECT_FALSE(game.sees(kMeter));
}

TEST_F(StomachExamination, DripPulledTooHighGoesBackAndLaterRunsForThreeSeconds) {
  play_through("pump");
  player.press(kDripAt);
  player.move({300, 700});
  // Coming back down with the finger still pressed must not catch the drip again: it is found at
  // home after the lift.
  player.move({540, 200});
  game.wait(0.4);
  player.lift();
  EXPECT_THAT(box_of(kDripTray).centre(), IsNear({540, 0}));
  EXPECT_FALSE(game.mixer.sounds("saline.mp3"));

  ASSERT_TRUE(player.use(kDripTray, kDripTip));
  EXPECT_TRUE(game.mixer.sounds("saline.mp3"));
  expect_to_hear(kCompletionSound, 3);
  EXPECT_FALSE(game.mixer.sounds("saline.mp3"));
  EXPECT_TRUE(
      box_of("Heart_View_Banded-_pati.png").contains(game.sight(kDripTip.picture)->where(kDripTip.pixel)));
}

TEST_F(StomachExamination, StandsStillUnderTheScanAndGoesOnASecondAfterIt) {
  play_through("camera");
  game.wait(10);
  steer_to_object(player);
  player.lift();
  ASSERT_TRUE(game.wait_to_see(kLampBulb.picture, 1.6));
  // The lamp is already in sight but can't be picked up until the camera has gone, a second later.
  EXPECT_FALSE(picks_at(kLampAt));
  EXPECT_TRUE(game.sees("Stomach_Hint_03.png"));

  expect_to_hear("need to check properly .mp3", 1);
  EXPECT_FALSE(game.sees("Stomach_Hint_03.png"));
  EXPECT_THAT(box_of(kCameraEye.picture).centre(), IsNear({665, -450}));
  EXPECT_THAT(tools_that_answer(), ElementsAre("lamp"));
}

TEST_F(StomachExamination, LampPushedToTheLeftEdgeIsSwitchedOffAsIfLetGo) {
  play_through("scan");
  for (const long times : {1, 2}) {
    player.press(kLampAt);
    // The finger stays down until the end of the round, so the lamp goes out and home without a
    // lift. The second round shows that it can be taken again afterwards.
    player.slide({300, 800});
    game.wait(0.6);
    EXPECT_EQ(game.mixer.count("light on.mp3"), times);
    EXPECT_EQ(game.mixer.count("light off.mp3"), times);
    EXPECT_THAT(box_of(kLampBulb.picture).centre(), IsNear(kLampHome));
    EXPECT_TRUE(game.sees(kGear));
    EXPECT_FALSE(game.sees(kBeam));
    EXPECT_FALSE(player.ring());
    player.lift();
  }
}

TEST_F(StomachExamination, BackKeySilencesTheDripAndLeavesAtOnce) {
  play_through("pump");
  player.use(kDripTray, kDripTip);
  player.press_back_key();
  game.tick();
  EXPECT_FALSE(game.mixer.sounds("saline.mp3"));
  EXPECT_EQ(game.java.screens.back(), "Tandoloop_Level_screen_surgery");
  EXPECT_THAT(game.sights(kSyringeTray), IsEmpty());
}

}  // namespace
}  // namespace tandoloop::test::stomach
