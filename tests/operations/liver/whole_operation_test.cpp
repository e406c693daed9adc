/*
 * Plays the whole liver operation in one go, from the level screen to the done card and back, at
 * full height and with a banner. The walkthrough does the playing; the test then compares the
 * voice lines and the reported screens with complete, ordered lists.
 */
#include "app/banner_room.h"
#include "support/walkthroughs/liver.h"

namespace tandoloop::test::liver {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kLevelButton[] = "QX_SECOND_LEVELS02.png";
constexpr char kClosing[] = "Tandoloop_Bandage_Common_View";

// The parameter is the share of the height that a banner leaves, in percent.
class WholeLiverOperation : public testing::TestWithParam<int> {};

TEST_P(WholeLiverOperation, LeadsFromTheLevelButtonToTheDoneButtonAndBack) {
  HeadlessGame game;
  Player player(game);
  go_to_level_screen(player);
  make_room_for_banner(GetParam());
  // Cleared once the level screen is reached, so that the exact list of screens below begins with
  // the operation. Clearing earlier would let the screens on the way there into it.
  game.java.screens.clear();
  game.mixer.effects.clear();

  choose_patient(player, kLevelButton);
  play(player, liver_walkthrough());
  game.wait(2);
  player.snapshot("healed");

  // ElementsAre wants the same lines in the same order and number, so a line spoken twice or left
  // out fails here.
  EXPECT_THAT(
      game.voice_lines(),
      ElementsAre("aww i know this patient needs a lever surgery.mp3", "time to put some gel .mp3",
                  "aww need to do a sonography .mp3", "oh he has problem here .mp3", "wipe off the gel .mp3",
                  "let me put the oxygen mask .mp3", "drag the light .mp3", "let me apply the cotton .mp3",
                  "aww need to make a scar with the blade.mp3", "let me open the scar with tongs .mp3",
                  "aww i know this patient needs a lever surgery.mp3", "i should use the laser light .mp3",
                  "need to put the empty septic cream .mp3", "time to stitch the scar precisly .mp3",
                  "i shall put on some bandage .mp3", "wow the surgery is over .mp3"));
  // The incision scene builds every operation layer, each with a closing layer of its own.
  EXPECT_THAT(
      game.java.screens,
      ElementsAre("Tandoloop_phase4_liver_surgery", "Tandoloop_Blood_Bacteria1",
                  "Tandoloop_Heart_Operation_Start_View", kClosing, "Tandoloop_StomachOperation_KeyView",
                  kClosing, "Tandoloop_liver_surgery_phase4", kClosing, "Tandoloop_phase4_Done"));
  EXPECT_THAT(game.mixer.loops(), IsEmpty());

  ASSERT_TRUE(player.tap("Done_Button.png"));
  game.wait(1.6);
  EXPECT_FALSE(game.sees("Done_Button.png"));
  EXPECT_TRUE(game.wait_to_see(kLevelButton, 2));
}

// A parameter of 100 leaves the full height, and 79 gives up 21 percent to the banner. GoogleTest
// builds the test names from the lambda's results, which must differ from each other and hold no
// spaces.
INSTANTIATE_TEST_SUITE_P(, WholeLiverOperation, testing::Values(100, 79),
                         [](const auto& run) { return run.param == 100 ? "FullHeight" : "UnderABanner"; });

}  // namespace
}  // namespace tandoloop::test::liver
