/*
 * Checks the stomach operation from the scalpel to the ointment, and then the card that ends it.
 * The fixture chooses the swallowed object, opens the operation layer in a scene of its own, and
 * play_through leads up to the step under test. Heights grow upwards, so a cut is a stroke towards
 * smaller y. Many checks depend on the finger still being down or on the time since the last
 * gesture, so their order matters.
 */
#include "app/scenes.h"
#include "operations/common/step_test.h"
#include "support/walkthroughs/stomach.h"

namespace tandoloop::test::stomach {
namespace {

constexpr Point kScalpelHome{200, 185}, kTweezersHome{384, 170}, kTubeHome{534, 170};
constexpr char kHand[] = "Indication_Hand.png";
constexpr char kCutFinished[] = "remove the object from the stomach now .mp3";
constexpr char kHandOver[] = "time to stitch the scar precisly .mp3";
// Comes to 201.25, the height of the cut line once it is fully open.
constexpr float kFullCut = 175 * 1.15;

class StomachOperation : public StepTest {
 protected:
  StomachOperation() { open_with(kCoin); }

  void open_with(SwallowedObject object) {
    // Set before the layer is made, so the layer finds the chosen object whenever it looks. Tests
    // may call this again to start over with another one.
    rndmObject = object;
    auto scene = std::make_unique<Scene>();
    scene->add(scenes::stomach_operation());
    game.open(std::move(scene));
  }

  void play_through(const std::string& last) { StepTest::play_through(operation_steps(), last); }

  // One move a frame, through these heights over the cut.
  void stroke(std::initializer_list<float> heights) {
    // The list must not be empty, since its first height is read for the press. The first move
    // repeats that height; a list of {1000, 600} therefore jumps 400 in its second frame.
    player.press({480, *heights.begin()});
    for (const float y : heights) {
      player.move({480, y});
      game.tick();
    }
    player.lift();
    game.wait(0.3);
  }
};

TEST_F(StomachOperation, ToolsAreDueInTurnAndGoHomeWhenDroppedElsewhere) {
  EXPECT_FALSE(picks_at(kTweezersHome));
  player.press(kScalpelHome);
  player.slide({100, 400});
  player.lift();
  game.wait(0.2);
  EXPECT_THAT(box_of(kScalpelPoint.picture).centre(), IsNear(kScalpelHome));
  EXPECT_THAT(player.ring(), testing::Optional(IsNear({480, 640})));

  play_through("stomach cut");
  EXPECT_FALSE(picks_at(kScalpelHome));
  EXPECT_FALSE(picks_at(kTubeHome));
  drop_beside_the_patient(kTweezersHome, "Liver_02.png");
  EXPECT_THAT(box_of(kTweezerTips.picture).centre(), IsNear(kTweezersHome));

  play_through("tweezers");
  EXPECT_FALSE(picks_at(kTweezersHome));
  drop_beside_the_patient(kTubeHome, "Liver_03.png");
  EXPECT_THAT(box_of(kNozzle.picture).centre(), IsNear(kTubeHome));

  play_through("ointment");
  EXPECT_EQ(game.mixer.count(kHandOver), 1);
  EXPECT_EQ(game.mixer.count(kCompletionSound), 3);
}

TEST_F(StomachOperation, OneTouchMayPlaceTheScalpelAndCut) {
  player.press(kScalpelHome);
  player.slide({480, 640});
  EXPECT_TRUE(game.sees(kHand));
  EXPECT_FALSE(game.sees(kGear));
  // The finger is still down from the tray, so this goes straight on from placing to cutting. It
  // sinks by 120, while the blade comes down from its resting height of 610 to about 504.
  player.slide({480, 520}, 4);
  EXPECT_FALSE(game.sees(kHand));
  EXPECT_NEAR(box_of(kBlade).centre().y, 504, 4);

  player.slide({480, 420}, 4);
  player.lift();
  game.wait(0.3);
  EXPECT_EQ(game.mixer.count("cutter.mp3"), 8);
  EXPECT_FALSE(game.mixer.sounds("cutter.mp3"));
  EXPECT_EQ(game.mixer.count(kCutFinished), 1);
  EXPECT_THAT(box_of(kScalpelPoint.picture).centre(), IsNear(kScalpelHome));
  EXPECT_TRUE(game.sees("Liver_01.png"));
  EXPECT_TRUE(game.sees(kGear));
}

TEST_F(StomachOperation, ScalpelKeepsItsBladeUpFromTheTrayToTheCut) {
  // Taken while the scalpel lies in the tray, because the placed one is a different picture.
  const Point lying = blade_pointing(kScalpelPoint.picture);
  play_through("stomach scalpel");
  expect_blade_up_both_ways(lying, blade_pointing(kBlade));
}

TEST_F(StomachOperation, UpwardStrokesDoNotCut) {
  play_through("stomach scalpel");
  player.press({480, 400});
  player.slide({480, 700});
  EXPECT_FALSE(game.sees(kCutLine));
  // The finger passed the blade's height of 610 on its way from 400 to 700, yet the blade must
  // still be where it was placed.
  EXPECT_THAT(box_of(kBlade).centre(), IsNear({580, 610}));
}

TEST_F(StomachOperation, FlickFromHighAboveLeavesTheBladeWithinReach) {
  play_through("stomach scalpel");
  // A single move of 400 leaps past the blade. Had it been dragged along, the normal cut played
  // next might no longer find it.
  stroke({1000, 600});
  EXPECT_THAT(box_of(kBlade).centre(), IsNear({580, 610}));
  play_through("stomach cut");
  EXPECT_EQ(game.mixer.count(kCutFinished), 1);
}

TEST_F(StomachOperation, HastyCutStillOpensToItsFullLength) {
  play_through("stomach scalpel");
  // The moves are 105, 3 and 82 long, 190 in all. That is less than kFullCut, and still the line
  // has to end at its full height.
  stroke({620, 515, 512, 430});
  EXPECT_EQ(game.mixer.count(kCutFinished), 1);
  EXPECT_NEAR(box_of(kCutLine).height, kFullCut, 0.5);
}

TEST_F(StomachOperation, FinishedCutLetsTheTweezersAndTheTubePassOverIt) {
  constexpr Point kWhereTheBladeEnded{600, 420};
  play_through("stomach cut");
  player.press(kTweezersHome);
  player.slide(kWhereTheBladeEnded);
  // The tweezers are carried with their centre {50, 50} from the finger, whereas the tube below is
  // centred on it.
  EXPECT_THAT(box_of(kTweezerTips.picture).centre(), IsNear(kWhereTheBladeEnded + Point{50, 50}));
  player.lift();
  game.wait(0.2);

  play_through("tweezers");
  player.press(kTubeHome);
  player.slide(kWhereTheBladeEnded);
  EXPECT_THAT(box_of(kNozzle.picture).centre(), IsNear(kWhereTheBladeEnded));
}

TEST_F(StomachOperation, TweezersCarryTheSwallowedThingFromTheCutToThePlate) {
  for (const auto& [object, picture] : {std::pair{kCoin, kCoinPicture}, {kKey, kKeyPicture}}) {
    SCOPED_TRACE(picture);
    open_with(object);
    play_through("stomach cut");
    player.use(kTweezerTips.picture, kTweezerTips);
    // Counted from the use of the tweezers, the object is still hidden at 2.7 s, lies in the cut
    // at 4 s and on the plate at 5.2 s. By 5.5 s it is gone, and just then the tube becomes due.
    game.wait(2.7);
    EXPECT_FALSE(game.sees(picture));
    game.wait(1.3);
    EXPECT_TRUE(box_of(kCutLine).contains(box_of(picture).centre()));
    game.snapshot(std::string("pulled out ") + picture);
    game.wait(1.2);
    EXPECT_TRUE(box_of(kPlate).contains(box_of(picture).centre()));
    game.snapshot(std::string("on the plate ") + picture);
    EXPECT_FALSE(picks_at(kTubeHome));
    game.wait(0.3);
    EXPECT_FALSE(game.sees(picture));
    EXPECT_TRUE(picks_at(kTubeHome));
  }
}

TEST_F(StomachOperation, OintmentHealsTheCutAndHandsOverAfterThreeSeconds) {
  play_through("tweezers");
  player.use(kNozzle.picture, kNozzle);
  game.wait(2.9);
  EXPECT_FALSE(game.sees(kCutLine));
  EXPECT_EQ(game.mixer.count(kHandOver), 0);
  // Moves from 2.9 s to 3.1 s, so the voice line has to start between the two.
  game.wait(0.2);
  EXPECT_EQ(game.mixer.count(kHandOver), 1);
  game.wait(1.1);
  EXPECT_FALSE(game.sees(kStomach));
  EXPECT_TRUE(game.sees(kFullNeedleDish));
}

TEST_F(StomachOperation, GoesOnWithoutAnObjectWhenNoScanHasRun) {
  open_with(kNothingSwallowed);
  play_through("ointment");
  EXPECT_EQ(game.mixer.count(kHandOver), 1);
}

using StomachCard = StepTest;

TEST_F(StomachCard, ChimesTwiceAndLeavesOnceHalfASecondAfterTheFirstTap) {
  game.open(scenes::stomach_card());
  game.wait(1.1);
  EXPECT_EQ(game.mixer.count(kCompletionSound), 2);

  player.tap("Done_Button.png");
  game.wait(0.3);
  player.tap("Done_Button.png");
  EXPECT_EQ(game.mixer.count(kButtonSound), 2);
  EXPECT_THAT(game.java.screens, testing::IsEmpty());
  game.wait(0.2);
  EXPECT_THAT(game.java.screens, testing::ElementsAre("Tandoloop_Level_screen_surgery"));
  // Long enough for the second tap, made 0.3 s after the first, to have led to another exit if it
  // had started one.
  game.wait(3);
  EXPECT_EQ(game.java.screens.size(), 1u);
}

}  // namespace
}  // namespace tandoloop::test::stomach
