/*
 * Plays the last step of an operation, in which four stitches are sewn and a bandage is then laid
 * over the seam. The fixture opens the scene directly, and closing_steps supplies the gestures for
 * tests that need to get to a certain point. The other tests move the needle or the bandage by
 * hand, to check what is locked, where dropped tools go and which card follows.
 */
#include "operations/common/bandage_common_view.h"
#include "step_test.h"

namespace tandoloop::test {
namespace {

constexpr char kStrip[] = "opera_Bandage_03.png";
// Where a finger picks up the needle's dish and the bandage. At rest the pictures' centres are at
// y 170, not 190.
constexpr Point kDishHome{270, 190}, kBandageHome{450, 190};

class Closing : public StepTest {
 protected:
  Closing() { game.open(Bandage_Common_View::scene()); }

  // Hides the inherited function of the same name, so that a test names only the last step to
  // play.
  void play_through(const std::string& last) { StepTest::play_through(closing_steps(), last); }
};

TEST_F(Closing, EachStitchLiesUnderItsRingAndLocksTheNeedleWhileItIsSewn) {
  // The picture that is expected at the moment. It changes after each stitch, from the open wound
  // to "opera_Opration_Close_1.png" and so on up to 4.
  std::string wound = kWound;
  int stitches = 0;
  for (const float ring_y : {740, 680, 575, 540}) {
    SCOPED_TRACE(++stitches);
    // Checked before each stitch: the bandage stays locked until all four are sewn.
    EXPECT_FALSE(picks_at(kBandageHome));
    player.press(kDishHome);
    game.wait(0.1);
    ASSERT_THAT(player.ring(), testing::Optional(IsNear({370, ring_y})));
    player.bring(kNeedlePoint, *player.ring());
    player.lift();
    EXPECT_EQ(game.mixer.count("stitches.mp3"), stitches);

    // After 0.55 seconds the old wound still shows and the dish is locked. After 0.7 more the new
    // picture is there and the needle is home again.
    game.wait(0.55);
    player.snapshot("sewing");
    EXPECT_FALSE(picks_at(kDishHome));
    EXPECT_TRUE(game.sees(wound));
    game.wait(0.7);
    EXPECT_FALSE(game.sees(wound));
    wound = "opera_Opration_Close_" + std::to_string(stitches) + ".png";
    EXPECT_TRUE(game.sees(wound));
    EXPECT_THAT(box_of(kNeedlePoint.picture).centre(), IsNear({270, 170}));
  }
  EXPECT_FALSE(picks_at(kDishHome));
  EXPECT_TRUE(picks_at(kBandageHome));
  EXPECT_EQ(game.mixer.count(kCompletionSound), 4);
  EXPECT_THAT(game.voice_lines(), testing::ElementsAre("i shall put on some bandage .mp3"));
}

TEST_F(Closing, OnlyTheStitchThatIsDueCanBeSewn) {
  player.press(kDishHome);
  // The ring that is due is at (370, 740). This point is further along the seam, between the
  // heights of the second and third rings.
  player.slide({375, 600});
  player.lift();
  EXPECT_EQ(game.mixer.count("stitches.mp3"), 0);
}

TEST_F(Closing, NeedleDroppedElsewhereIsBackInItsDishForTheSameStitch) {
  play_through("first stitch");
  EXPECT_TRUE(game.sees(kEmptyNeedleDish));
  drop_beside_the_patient(kDishHome, "Bandage_Common_View_hint_1.png");
  EXPECT_TRUE(game.sees(kFullNeedleDish));
  EXPECT_FALSE(game.sees(kNeedlePoint.picture));
  // The step is just the gesture of bringing the needle to the ring that is due. Played again, it
  // sews the second stitch, hence the 2 in the picture's name.
  play_through("first stitch");
  EXPECT_TRUE(game.sees("opera_Opration_Close_2.png"));
}

TEST_F(Closing, NeedleCaughtOnItsWayBackStaysWithTheFinger) {
  player.use(kFullNeedleDish, kNeedlePoint);
  // By now the stitch is sewn and the needle is on its way to the dish, where it would arrive by
  // 1.25 seconds.
  game.wait(0.75);
  player.press(kDishHome);
  player.move({150, 400});
  game.wait(0.5);
  // The needle is held 40 from the finger in y, so 400 becomes 440. Had the return gone on, it
  // would be at (270, 170).
  EXPECT_THAT(box_of(kNeedlePoint.picture).centre(), IsNear({150, 440}));
}

TEST_F(Closing, BandageSurvivesAWrongDropAndThenUnrollsOverTheSeam) {
  play_through("fourth stitch");
  drop_beside_the_patient(kBandageHome, "Bandage_Common_View_hint_2.png");
  EXPECT_THAT(box_of(kBandageTray).centre(), IsNear({450, 170}));
  EXPECT_FALSE(game.sees(kBandageRoll.picture));

  player.use(kBandageTray, kBandageRoll);
  game.wait(0.4);
  EXPECT_TRUE(game.mixer.sounds("bandage.mp3"));
  // While it unrolls, the strip's edge keeps up with the middle of the roll, give or take 20.
  EXPECT_NEAR(box_of(kStrip).y, box_of(kBandageRoll.picture).centre().y, 20);
  game.wait(2);
  EXPECT_FALSE(game.mixer.sounds("bandage.mp3"));
  EXPECT_NEAR(box_of(kStrip).y, 400, 2);
  EXPECT_FALSE(picks_at(kBandageHome));
}

TEST_F(Closing, OpensThePatientsOwnCard) {
  const std::vector<std::pair<PatientNumber, std::string>> shirts{{kStomachPatient, "char_4_shirt.png"},
                                                                  {kHeartPatient, "char_1_shirt.png"},
                                                                  {kLiverPatient, "char_3_shirt.png"}};
  for (const auto& [patient, shirt] : shirts) {
    // Set before the scene is opened, since the patient decides which card follows.
    Which_Character_Is_Select = patient;
    game.open(Bandage_Common_View::scene());
    play(player, closing_steps());
    EXPECT_TRUE(game.sees(shirt)) << shirt;
    // The strip must be gone, which shows that the card has replaced the operation.
    EXPECT_FALSE(game.sees(kStrip)) << shirt;
  }

  // For this patient no card follows: the strip stays and no done button appears.
  Which_Character_Is_Select = kEarPatient;
  game.open(Bandage_Common_View::scene());
  play_through("bandage");
  EXPECT_TRUE(game.sees(kStrip));
  EXPECT_FALSE(game.sees(kDoneButton));
}

}  // namespace
}  // namespace tandoloop::test
