/*
 * Plays the whole ear operation twice over: once neatly, from the level screen to the done button
 * and back, and once with two fingers flailing before each step. The neat run compares the full
 * order of voice lines and screens, and checks that loops, hints and particles are gone at the
 * end. The flailing run only asks that the done button can still be reached and that no loop is
 * left running.
 */
#include <random>

#include "app/banner_room.h"
#include "ear_fixture.h"
#include "support/clearance.h"

namespace tandoloop::test::ear {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kEarButton[] = "QX_FIRST_LEVELS01.png";

// The parameter is the share of the window's height that a banner leaves, in percent.
class EarOperation : public EarTest, public testing::WithParamInterface<int> {};

TEST_P(EarOperation, IsPlayedFromTheLevelScreenToTheDoneButton) {
  go_to_level_screen(player);
  make_room_for_banner(GetParam());
  // Both records are emptied after the level screen has been reached, so the lists compared below
  // hold only what this operation adds.
  game.java.screens.clear();
  game.mixer.effects.clear();
  choose_patient(player, kEarButton);
  player.snapshot("examination");
  game.wait(3);
  EXPECT_EQ(Which_Character_Is_Select, kEarPatient);
  EXPECT_NE(hint_phase_3, nullptr);

  // The watch has to exist before the walkthrough starts, since its breaches are read once the
  // steps have been played.
  const ClearanceWatch clearances(game, {{kGermTray, kSuction.tray, true}, {kGermTray, kLaser.tray, true}});
  play(player, ear_walkthrough());
  EXPECT_THAT(clearances.breaches(), IsEmpty());
  EXPECT_THAT(game.voice_lines(),
              ElementsAre("aww i know this patient has some problem in the ear.mp3",
                          "aww need to shave some hair .mp3", "aw time to put some ear drops .mp3",
                          "i can see whats wrong here .mp3", "i need to put some laser light .mp3",
                          "apply some empty septic cream .mp3", kPraise, "aw some germs here.mp3",
                          "aww need to kill them .mp3", kPraise, kPraise,
                          "let me spray some empty septic solution .mp3", kPraise,
                          "aha everything is perfect now .mp3"));
  EXPECT_THAT(game.mixer.loops(), IsEmpty());
  EXPECT_EQ(hint_phase_3, nullptr);
  EXPECT_EQ(event_particle, nullptr);
  EXPECT_EQ(spray_particle, nullptr);

  game.wait(2);
  player.snapshot("result card");
  ASSERT_TRUE(player.tap(kDoneButton));
  game.wait(3);
  EXPECT_TRUE(game.sees(kEarButton));
  EXPECT_THAT(game.java.screens, ElementsAre("Tandoloop_phase_3", "Tandoloop_phase3_EarView",
                                             "Tandoloop_Phase_3_Done", "Tandoloop_Level_screen_surgery"));
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutBanner, EarOperation, testing::Values(100, 88));

TEST_F(EarTest, TwoFlailingFingersBeforeEveryStepLeaveNoDeadEndAndNoHum) {
  // A fixed seed gives the same touches on each run, so a failure can be repeated.
  std::mt19937 random(7);
  // Most touches begin on the shelf, and none on the settings buttons.
  const auto somewhere = [&](float top) {
    // x runs from 80 to 759 and y from 0 to 99 percent of top, so somewhere(280) stays below 278.
    // The braces draw x before y, which keeps the sequence fixed.
    return Point{80.f + random() % 680, top * (random() % 100) / 100};
  };
  game.open(scenes::ear_examination());
  // Flailing may spoil a step or finish it early, so the walkthrough gets up to four rounds. The
  // results of single steps are not checked.
  for (int round = 0; round < 4 && !game.sees(kDoneButton); ++round) {
    for (const Step& step : ear_walkthrough()) {
      for (int flails = 0; flails < 12 && !game.sees(kDoneButton); ++flails) {
        player.press(somewhere(280));
        second_finger.press(somewhere(280));
        (random() % 2 ? player : second_finger).slide(somewhere(1000), 150);
        player.lift();
        second_finger.lift();
        // Both fingers are up here, so a loop still playing has no hand left to stop it.
        ASSERT_THAT(game.mixer.loops(), IsEmpty());
      }
      step.play(player);
    }
  }
  EXPECT_TRUE(game.wait_to_see(kDoneButton));
}

}  // namespace
}  // namespace tandoloop::test::ear
