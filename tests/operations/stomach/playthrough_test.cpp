/*
 * Plays the stomach operation from the level screen to the done card and back, for both swallowed
 * objects, with and without a banner. The object is drawn by chance, so the helper starts a new
 * game with another seed until the wanted one comes up, and leaves that game on its card for the
 * test to examine. A watch runs alongside and collects the moments when certain pictures come too
 * close to each other.
 */
#include "app/demo_class.h"
#include "app/game_state.h"
#include "support/clearance.h"
#include "support/walkthroughs/stomach.h"

namespace tandoloop::test::stomach {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kLevelButton[] = "QX_THIRD_LEVELS03.png";

struct Visit {
  SwallowedObject object;
  bool banner;
};

class StomachPlaythrough : public testing::TestWithParam<Visit> {
 protected:
  // The scan draws its object by chance, so this launches and plays again until it is the wanted one.
  void play_to_the_card(const Visit& visit) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
      // The watch is built on the current game, so it has to go before emplace destroys that game.
      clearances_.reset();
      Player player(game_.emplace(Launch{.seed = seed}));
      // The drip hangs beside the camera that comes next, and the plate comes in beside the ointment.
      clearances_.emplace(*game_, std::vector<Clearance>{{kDripTip.picture, kCameraEye.picture},
                                                         {kPlate, kNozzle.picture, true}});
      go_to_level_screen(player);
      if (visit.banner) demoClass::ScaleMyView("85");
      // Cleared in each attempt after the level screen is reached, so that the lists compared
      // later hold this playthrough alone.
      game_->mixer.effects.clear();
      game_->java.screens.clear();

      choose_patient(player, kLevelButton);
      game_->wait(5);
      player.snapshot("room");
      play(player, stomach_walkthrough());
      // If none of the twenty seeds gives the wanted object, the loop ends with the last game
      // still in place, and the caller has to compare rndmObject itself.
      if (rndmObject == visit.object) return;
    }
  }

  // Declared before the watch so that it outlives it: members are destroyed in reverse order.
  std::optional<HeadlessGame> game_;
  std::optional<ClearanceWatch> clearances_;
};

TEST_P(StomachPlaythrough, LeadsFromTheLevelButtonToTheDoneButtonAndBack) {
  const auto [object, banner] = GetParam();
  play_to_the_card(GetParam());
  HeadlessGame& game = *game_;
  // Stops here if the draw never gave the wanted object, since the checks below would then speak
  // for the wrong case.
  ASSERT_EQ(rndmObject, object);
  EXPECT_THAT(clearances_->breaches(), IsEmpty());
  // Shows that the banner's scale held to the end. The expected 880 is not simply 85 percent of
  // 1024, which would be about 870.
  EXPECT_NEAR(game.sight("Surgery_Successfully_Done_ipad.jpg").value().box.height, banner ? 880 : 1024, 1);
  // The same lines are expected for coin and key, at both heights.
  EXPECT_THAT(
      game.voice_lines(),
      ElementsAre("this patient is in lot of trouble.mp3", "time for the injection.mp3",
                  "let's check the blood pressure .mp3", "give some saline.mp3",
                  "let's find out whats wrong.mp3", "drag the light .mp3", "need to check properly .mp3",
                  "let me apply the cotton .mp3", "aww need to make a scar with the blade.mp3",
                  "let me open the scar with tongs .mp3", "it's time for the surgery .mp3",
                  "remove the object from the stomach now .mp3", "time to stitch the scar precisly .mp3",
                  "i shall put on some bandage .mp3", "i think my patient is good now .mp3"));

  game.wait(1);
  game.snapshot("stomach card");
  ASSERT_TRUE(Player(game).tap("Done_Button.png"));
  game.wait(3);
  EXPECT_TRUE(game.sees(kLevelButton));
  EXPECT_FALSE(game.sees("Done_Button.png"));
  EXPECT_THAT(game.mixer.loops(), IsEmpty());
  // The incision scene builds all three operations, each with its closing layer.
  EXPECT_THAT(game.java.screens,
              ElementsAre("Tandoloop_Stomach_Operation_View", "Tandoloop_Heart_Operation_Start_View",
                          "Tandoloop_Bandage_Common_View", "Tandoloop_StomachOperation_KeyView",
                          "Tandoloop_Bandage_Common_View", "Tandoloop_liver_surgery_phase4",
                          "Tandoloop_Bandage_Common_View", "Tandoloop_Level_screen_surgery"));
}

INSTANTIATE_TEST_SUITE_P(, StomachPlaythrough,
                         testing::Values(Visit{kCoin, false}, Visit{kKey, false}, Visit{kCoin, true},
                                         Visit{kKey, true}),
                         [](const auto& visit) {
                           // Gives Coin, Key, CoinUnderBanner and KeyUnderBanner. An object other
                           // than the coin is named Key, so a third kind would clash with it and
                           // needs a name of its own.
                           return std::string(visit.param.object == kCoin ? "Coin" : "Key") +
                                  (visit.param.banner ? "UnderBanner" : "");
                         });

}  // namespace
}  // namespace tandoloop::test::stomach
