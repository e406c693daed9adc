/*
 * Covers the liver's first scene: gel, probe, scan, tissue, mask and lamp, which unlock one
 * another in that order. Tests either walk through examination_steps() and disturb each step, or
 * jump to one tool with play_up_to() and check its rules in detail. The lamp gets most of the
 * attention, because it stays in the hand after a release and goes home by a timing of its own.
 * The last test checks that scan progress kept in level_liver_comp does not reach a new
 * examination.
 */
#include "app/game_state.h"
#include "app/sounds.h"
#include "liver_fixture.h"

namespace tandoloop::test::liver {
namespace {

using testing::ElementsAre;

constexpr Point kBelly{342, 411};
constexpr Point kLampHome{950, 842};
constexpr char kBeam[] = "Heart_View_Light_02.png";
constexpr char kBreath[] = "oxygen mask.mp3";

class LiverExamination : public LiverTest {
 protected:
  Point lamp() { return game.sight(kLampHead.picture)->centre(); }

  // The moves alternate between two points 10 apart, both 30 below the middle of the belly. The
  // count runs down to 0, so the last move lands on {342, 381}.
  void rub(int moves) {
    while (moves-- > 0) player.move(kBelly + Point{moves % 2 * 10.f, -30});
  }
};

TEST_F(LiverExamination, OnlyTheToolThatIsDueCanBePickedUp) {
  // The order matters: next_tool walks through this list as the steps go by, so the names must
  // follow the steps. The scan is left out because it needs no tool from the shelf.
  const Names tools{kGelPanel, kProbePanel, kTissuePanel, kMaskPanel, kLampHead.picture};
  const Walkthrough steps = examination_steps();
  std::size_t next_tool = 0;
  for (const Step& step : steps) {
    if (step.name != "scan") {
      for (const std::string& tool : tools) {
        // Skips the tool that is due and those not on the screen. The rest are pressed and must
        // raise no ring.
        if (tool == tools[next_tool] || !game.sees(tool)) continue;
        player.press(game.sight(tool)->centre() + Point{0, 70});
        if (tool == kLampHead.picture) player.press(tip_of(kLampHead));
        game.wait(0.1);
        EXPECT_FALSE(player.ring()) << tool << " at the step " << step.name;
        player.lift();
      }
      ++next_tool;
    }
    step.play(player);
  }
  // One pick-up for each of the five tools, so none of the presses on the wrong ones counted.
  EXPECT_EQ(game.mixer.count(kPickUpSound), 5);
}

TEST_F(LiverExamination, AToolDroppedElsewhereGoesBackAndCanStillBeUsed) {
  const std::map<std::string, std::pair<std::string, WorkingEnd>> tools{{"gel", {kGelPanel, kGelNozzle}},
                                                                        {"probe", {kProbePanel, kProbeFace}},
                                                                        {"tissue", {kTissuePanel, kTissue}},
                                                                        {"mask", {kMaskPanel, kMaskCup}}};
  for (const Step& step : examination_steps()) {
    if (tools.contains(step.name)) {
      SCOPED_TRACE(step.name);
      const auto& [panel, end] = tools.at(step.name);
      const Point home = game.sight(panel)->centre();
      player.grab(panel);
      player.slide({120, 100});
      EXPECT_TRUE(game.sees(end.picture));
      // While a tool is held, its working end stands in for its panel, and the settings are
      // hidden.
      EXPECT_FALSE(game.sees(panel) || settings_show());

      player.lift();
      game.wait(0.55);
      ASSERT_TRUE(due(panel));
      EXPECT_THAT(game.sight(panel)->centre(), IsNear(home));
      EXPECT_FALSE(game.sees(end.picture) || player.ring());
      EXPECT_TRUE(settings_show());
    }
    step.play(player);
  }
  EXPECT_TRUE(game.sees("opera_Cotton.png"));
}

TEST_F(LiverExamination, ATapJustBeforeADragDoesNotPullTheToolOutOfTheHand) {
  player.tap(kGelPanel);
  player.grab(kGelPanel);
  player.move({150, 600});
  // Half a second is enough for the put-back that the tap started to reach its end. If it still
  // had hold of the gel, the panel would be back by now.
  game.wait(0.5);
  ASSERT_TRUE(game.sees(kGelNozzle.picture));
  // The gel hangs 70 above the finger: 600 + 70 = 670.
  EXPECT_THAT(game.sight(kGelNozzle.picture)->centre(), IsNear({150, 670}));
  EXPECT_FALSE(game.sees(kGelPanel));
}

TEST_F(LiverExamination, GelDripsThreeTimesOntoTheBellyAndUnlocksTheProbeAfterFourSeconds) {
  player.grab(kGelPanel);
  player.move(kBelly);
  EXPECT_FALSE(game.mixer.sounds("aww i know this patient needs a lever surgery.mp3"));
  game.wait(2);
  EXPECT_THAT(tip_of(kGelNozzle), IsNear(game.sight("phase4_Gel_drooped.png")->centre() + Point{0, 30}, 40));
  EXPECT_FALSE(settings_show());

  // Two seconds have gone by since the gel touched the belly, so the probe is due after four in
  // all.
  expect_after(2, [&] { return due(kProbePanel); });
  EXPECT_EQ(game.mixer.count("gel drop.mp3"), 3);
  EXPECT_TRUE(settings_show());
  EXPECT_FALSE(due(kGelPanel));
}

TEST_F(LiverExamination, ProbeRestsOnTheGelForASecondBeforeTheScan) {
  play_up_to("probe");
  player.grab(kProbePanel);
  player.move({550, 260});
  // The finger is at {550, 260}, yet the tip is on the belly at {342, 411}: it lies up and to the
  // left of the finger.
  EXPECT_THAT(tip_of(kProbeFace), IsNear(kBelly, 10));
  expect_after(1, [&] { return game.sees(kLens); });
}

TEST_F(LiverExamination, TissueNeeds51RubsOverAnyNumberOfDrags) {
  play_up_to("tissue");
  player.grab(kTissuePanel);
  rub(30);
  EXPECT_EQ(game.sight(kGelSpot)->opacity(), 150);
  // Leaving the belly stops the sound at once, even with the finger still down. The rubs made so
  // far are kept for the next drag.
  player.move({100, 700});
  EXPECT_FALSE(game.mixer.sounds("tissue.mp3"));
  player.lift();
  game.wait(0.6);

  player.grab(kTissuePanel);
  rub(20);
  EXPECT_EQ(game.sight(kGelSpot)->opacity(), 100);
  // The sound has started once for each drag, not once for each rub.
  EXPECT_EQ(game.mixer.count("tissue.mp3"), 2);
  // The 51st rub: 30 + 20 + 1. It lands on the point where the last one ended, so moves are
  // counted and not the distance covered.
  rub(1);
  EXPECT_FALSE(game.sees(kGelSpot) || game.mixer.sounds("tissue.mp3"));

  // A finished tissue can't be picked up again, even before its panel is dimmed.
  const long picks = game.mixer.count(kPickUpSound);
  // The press falls where the tissue's panel lies, in the half second before the mask is due.
  player.press({461, 199});
  EXPECT_EQ(game.mixer.count(kPickUpSound), picks);
  expect_after(0.5, [&] { return due(kMaskPanel); });
}

TEST_F(LiverExamination, MaskKeepsItsHoseOffTheScreenAndBreathesUntilTheLampIsPlaced) {
  play_up_to("mask");
  player.grab(kMaskPanel);
  for (const Point finger : {Point{700, 500}, Point{499, 200}, Point{760, 800}}) {
    player.move(finger);
    // The left edge of the picture must stay at or beyond the left edge of the screen, or the end
    // of the hose would show.
    EXPECT_LE(game.sight(kMaskCup.picture)->box.x, 0) << finger;
  }
  player.move({380, 480});
  EXPECT_THAT(tip_of(kMaskCup), IsNear({387, 616}, 5));
  // The breath is first heard four seconds after the mask is in place. It then goes on until the
  // lamp takes its spot.
  expect_after(4, [&] { return game.mixer.count(kBreath) == 1; });

  player.use(kLampHead.picture, kLampHead);
  EXPECT_FALSE(game.mixer.sounds(kBreath));
}

TEST_F(LiverExamination, AReleasedLampFollowsTheNextDragWhereverItStarts) {
  play_up_to("lamp");
  player.grab(kLampHead.picture);
  player.slide({600, 700});
  player.move({400, 411});
  // The lamp does not follow this last move. It stays where the slide left it, still lit and still
  // in the hand.
  EXPECT_THAT(lamp(), IsNear({600, 700}));
  EXPECT_TRUE(game.sees(kBeam));
  EXPECT_FALSE(settings_show());
  player.lift();
  EXPECT_TRUE(settings_show());
  game.wait(0.35);
  EXPECT_THAT(lamp(), IsNear(kLampHome));

  // So soon after the last release it stays where it is left, still in the hand, and the gear stays hidden.
  player.press({100, 500});
  player.move({700, 600});
  EXPECT_FALSE(game.sees(kBeam));
  player.lift();
  EXPECT_FALSE(settings_show());
  // The trip home takes no more than 0.35 seconds, so a lamp still in place after 0.5 was not
  // sent.
  game.wait(0.5);
  EXPECT_THAT(lamp(), IsNear({700, 600}));
  EXPECT_FALSE(settings_show());

  player.press({100, 500});
  player.move({530, 411});
  expect_after(0.8, [&] { return game.sees("opera_Cotton.png"); });
}

// Every touch that ends sends a lamp that was once let go home again, unless it was sent there a moment ago:
// so a tap brings back a lamp that was left over the patient, and leaves the next drag's lamp where it is.
TEST_F(LiverExamination, ATapSendsALampThatWasLeftOutHomeAndKeepsTheNextOneWhereItIsLeft) {
  play_up_to("lamp");
  player.grab(kLampHead.picture);
  player.slide({600, 700});
  player.lift();
  player.press({100, 500});
  player.move({700, 600});
  player.lift();
  // A whole second, far more than the trip home needs, so the lamp is known to stay and is not
  // just caught before it leaves.
  game.wait(1);
  ASSERT_THAT(lamp(), IsNear({700, 600}));
  ASSERT_FALSE(settings_show());

  player.tap(Point{100, 600});
  EXPECT_TRUE(settings_show());
  game.wait(0.35);
  EXPECT_THAT(lamp(), IsNear(kLampHome));

  // This tap comes right before the drag, so the release that ends the drag is too soon after it
  // to send the lamp home.
  player.tap(Point{100, 600});
  player.press({100, 500});
  player.move({650, 650});
  player.lift();
  game.wait(1);
  EXPECT_THAT(lamp(), IsNear({650, 650}));
  EXPECT_FALSE(settings_show());

  player.tap(Point{100, 600});
  game.wait(0.35);
  EXPECT_THAT(lamp(), IsNear(kLampHome));
  EXPECT_TRUE(settings_show());
}

TEST_F(LiverExamination, PlayingWithThePlacedLampDoesNotHoldUpTheIncision) {
  play_up_to("lamp");
  const long chimes = game.mixer.count(kCompletionSound);
  player.use(kLampHead.picture, kLampHead);
  EXPECT_TRUE(game.sees(kBeam));
  game.wait(0.2);
  player.grab(kLampHead.picture);
  // The same spot that the lamp already holds. Dragging it there again must not start the wait for
  // the cotton anew or earn a second chime.
  player.move({530, 411});
  player.lift();
  player.tap(kLampHead.picture);
  EXPECT_FALSE(game.sees(kBeam));
  // 0.2 seconds have passed since the lamp was placed, and 0.6 more make the 0.8 that the incision
  // normally takes.
  EXPECT_TRUE(game.wait_to_see("opera_Cotton.png", 0.6));
  EXPECT_EQ(game.mixer.count(kCompletionSound), chimes + 1);
}

TEST_F(LiverExamination, RemindersTakeTurnsEvery500FramesUnlessAToolIsDragged) {
  game.mixer.effects.clear();
  // About 8.4 seconds, for 500 frames at 60 a second. The 25 seconds after it are 1500 frames,
  // which bring three more reminders, and the fourth in all is the first line again.
  expect_after(499 / 60.0 + 0.1, [&] { return !game.voice_lines().empty(); });
  game.wait(25);
  EXPECT_THAT(game.voice_lines(), ElementsAre("aw i should hurry up.mp3", "aww the patient is in pain .mp3",
                                              "let me do it faster .mp3", "aw i should hurry up.mp3"));

  game.mixer.effects.clear();
  player.grab(kGelPanel);
  // The slow pace draws the drag out, and still the only line is the gel's own prompt.
  player.slide({116, 800}, /*pace=*/1);
  EXPECT_THAT(game.voice_lines(), ElementsAre("time to put some gel .mp3"));
}

TEST_F(LiverExamination, AScanThatWasQuitLeavesNothingToTheNextExamination) {
  for (const LiverScanState quit_at : {kScanStarted, kScanComplete}) {
    play_up_to("scan");
    player.grab(kKnob);
    for (const Sight& sore : game.sights(kSore)) {
      // To quit at kScanStarted nothing is steered, since grabbing the knob is enough. To quit at
      // kScanComplete the knob visits the sores until the state changes, and those left over are
      // skipped.
      if (level_liver_comp != quit_at) steer_to(player, sore.centre());
    }
    ASSERT_EQ(level_liver_comp, quit_at);
    player.press_back_key();
    game.tick();
    // The finger leaves the knob only after the scene has been quit, so this also covers a release
    // that comes too late for the scan.
    player.lift();

    game.open(scenes::liver_examination());
    const Rect probe_panel = game.sight(kProbePanel)->box;
    game.wait(0.4);
    EXPECT_FALSE(due(kTissuePanel));
    // Compared 0.4 seconds apart: a panel that pulses would have changed its box by then.
    EXPECT_EQ(game.sight(kProbePanel)->box, probe_panel) << "a locked panel must not pulse";
  }
}

}  // namespace
}  // namespace tandoloop::test::liver
