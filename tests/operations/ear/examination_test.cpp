/*
 * Plays the ear's first scene, from the shaver to the endoscope, and checks its timing, sounds and
 * prompts and what wrong or hurried touches do. play_until() stops just before the step it names,
 * so a test starts with that tool due. drag_to_ear() then uses the tool in one gesture, and
 * time_until_due() measures how long its work holds back the next tool. These waits move the game
 * on, so the checks in a test depend on their order.
 */
#include "ear_fixture.h"

namespace tandoloop::test::ear {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point kEar{240, 685};
constexpr Point kFarFromEar{560, 480};

class EarExamination : public EarTest {
 protected:
  // A failed grab ends only drag(), because ASSERT_TRUE returns from the function it stands in.
  // The lift and the rest of the test still run.
  void drag_to_ear(const Instrument& tool) {
    drag(tool, {kEar});
    player.lift();
  }
};

TEST_F(EarExamination, TouchingTheShaverCancelsItsPrompt) {
  play_until("shaver");
  // At 3.8 seconds the line about shaving is still to come. The 5 seconds after the tap would let
  // it be heard if the tap had not cancelled it.
  game.wait(3.8);
  player.tap(kShaver.tray);
  game.wait(5);
  EXPECT_THAT(game.voice_lines(), ElementsAre("aww i know this patient has some problem in the ear.mp3"));
}

TEST_F(EarExamination, OpensWithoutAWordWhenSoundIsOff) {
  switch_sound(false);
  play_until("shaver");
  game.wait(5);
  EXPECT_THAT(game.voice_lines(), IsEmpty());
}

TEST_F(EarExamination, OnlyTheDueToolIsPickedUpAndAWrongDropPutsItBack) {
  const struct {
    const Instrument& tool;
    std::string card;
    Point home;
  } turns[] = {{kShaver, "Ear1_1.png", {168, 137}},
               {kTorch, "Ear1_3.png", {319, 135}},
               {kDropper, "Ear1_2.png", {476, 132}},
               {kEndoscope, "Ear1_4.png", {650, 65}}};
  play_until("shaver");
  for (const auto& [tool, card, home] : turns) {
    SCOPED_TRACE(tool.tray);
    for (const auto& other : turns) {
      // Entries are compared by the address of their instrument. A tray that can't be grabbed is
      // passed over, and one that can must still raise no ring.
      if (&other.tool == &tool || !player.grab(other.tool.tray)) continue;
      game.wait(0.1);
      EXPECT_FALSE(player.ring()) << other.tool.tray;
      player.lift();
    }

    ASSERT_TRUE(player.grab(tool.tray));
    EXPECT_EQ(game.sight(card).value().box.width, 224);
    EXPECT_FALSE(game.sees(kGear));
    player.bring(tool.end, kFarFromEar);
    player.lift();
    game.wait(0.25);
    EXPECT_THAT(game.sight(tool.tray).value().centre(), IsNear(home));
    EXPECT_FALSE(game.sees(card) || player.ring());
    EXPECT_TRUE(game.sees(kGear));

    drag_to_ear(tool);
    // This outlasts the slowest tool: the dropper needs about 1.0 + 3.5 = 4.5 seconds before the
    // endoscope is due.
    game.wait(4.6);
  }
  EXPECT_TRUE(game.sees("EarView_Ear.png"));
}

TEST_F(EarExamination, EachToolDoesItsWorkInItsTime) {
  play_until("shaver");
  drag_to_ear(kShaver);
  EXPECT_TRUE(game.mixer.sounds("hair trimmer.mp3"));
  EXPECT_FALSE(game.sees("hair_cut_part.png") || game.sees(kGear));
  EXPECT_THAT(time_until_due(kTorch), About(2.2));
  EXPECT_FALSE(game.mixer.sounds("hair trimmer.mp3"));

  drag_to_ear(kTorch);
  EXPECT_THAT(time_until_due(kDropper), About(1.0));
  game.wait(0.1);
  EXPECT_THAT(game.sight("on.png").value().centre(), IsNear({180, 690}));

  drag_to_ear(kDropper);
  EXPECT_THAT(time_until([&] { return game.sees("phase_3_diguan_03.png"); }), About(1.0));
  EXPECT_THAT(tip_of(kDropper.end), IsNear({240, 740}, 12));
  EXPECT_THAT(time_until_due(kEndoscope), About(3.5));
  EXPECT_EQ(game.mixer.count("liquid drop.mp3"), 3);
  EXPECT_FALSE(game.sees("phase_3_diguan_03.png"));

  drag_to_ear(kEndoscope);
  EXPECT_THAT(time_until([&] { return game.sees("EarView_Ear.png"); }), About(2.0));
}

TEST_F(EarExamination, AQuickChildGetsEveryBurstAndALitDropper) {
  play_until("shaver");
  drag_to_ear(kShaver);
  time_until_due(kTorch);
  // Nothing waits between the two tools, so the dropper is grabbed about a second before it would
  // be due after the torch. The early grab must cost neither a chime nor the dropper's turn.
  for (const auto& [tool, finger] : {std::pair{kTorch, Point{150, 600}}, {kDropper, {130, 600}}}) {
    player.grab(tool.tray);
    player.move(finger);
    player.lift();
  }
  game.wait(2.5);
  EXPECT_EQ(game.mixer.count(kCompletionSound), 3);
  EXPECT_TRUE(looks_due(game, kDropper.tray));
}

class EarEndoscope : public EarExamination, public testing::WithParamInterface<bool> {};

TEST_P(EarEndoscope, HitsFromStraightBelowAndComesToRestAtTheEar) {
  const bool put_back_first = GetParam();
  play_until("endoscope");
  // The tap picks the endoscope up and lets it go at once, and 1.2 seconds give it time to get
  // home before the real drag.
  if (put_back_first) {
    player.tap(kEndoscope.tray);
    game.wait(1.2);
  }
  drag(kEndoscope, {{240, 400}, {240, 680}});
  ASSERT_EQ(game.mixer.count("endoscopy machine put.mp3"), 1);
  game.wait(1.9);
  player.snapshot(put_back_first ? "endoscope after a put-back" : "endoscope");
  // The two cases rest in different poses. After a put-back the picture's centre is 30 further
  // right and 85 higher, but the tip must reach the same spot within 25 units.
  EXPECT_THAT(game.sight(kEndoscope.end.picture).value().centre(),
              IsNear(put_back_first ? Point{130, 270} : Point{100, 185}));
  EXPECT_THAT(tip_of(kEndoscope.end), IsNear({205, 685}, 25));
}

INSTANTIATE_TEST_SUITE_P(AtOnceAndAfterAPutBack, EarEndoscope, testing::Bool());

TEST_F(EarExamination, TheBackKeyBeatsTheHandOver) {
  play_until("endoscope");
  drag_to_ear(kEndoscope);
  // The close view would open about 2.0 seconds after the drag. The key comes at 1.5, and the next
  // 3 seconds run well past that moment, so a hand-over that was still pending would show in the
  // list of screens.
  game.wait(1.5);
  player.press_back_key();
  game.wait(3);
  EXPECT_THAT(game.java.screens, testing::Not(testing::Contains("Tandoloop_phase3_EarView")));
  EXPECT_EQ(game.java.screens.back(), "Tandoloop_Level_screen_surgery");
}

}  // namespace
}  // namespace tandoloop::test::ear
