/*
 * Tests the settings panel, its share button, the hints and the sound action on a bare scene.
 * Stage builds that scene and serves both as a base of the fixture and as a plain object where a
 * test needs other launch options. Taps go in through the Player, and the outcome is read from the
 * pictures, the mixer and the calls recorded on the Java side. Waits are set just before or after
 * a change is due, so altering one can alter what is tested.
 */
#include <fstream>

#include "app/demo_class.h"
#include "engine/files.h"
#include "overlays/hint_animation.h"
#include "overlays/setting_panel.h"
#include "overlays/sound_action.h"
#include "support/file_size_limit.h"
#include "support/player.h"

namespace tandoloop::test {
namespace {

using testing::Contains;
using testing::Not;

constexpr char kHome[] = "Vintrel_menu.png";
constexpr char kRing[] = "Indication.png";
constexpr char kHand[] = "Indication_Hand.png";

// The player holds on to the game, so the game is declared first. The raw pointers lead into the
// running scene and must not be used once another scene has replaced it.
struct Stage {
  explicit Stage(const Launch& launch = {}) : game(launch) {
    game.open(std::make_unique<Scene>());
    host = add_container(*director().running_scene());
    panel = SettingPanel::add_to(*host, 50);
    hint = host->add(HintAnimation::create());
  }

  void open_panel() {
    player.tap(kGear);
    game.wait(1.2);
  }

  HeadlessGame game;
  Player player{game};
  Layer* host;
  SettingPanel* panel;
  HintAnimation* hint;
};

class Overlays : public testing::Test, protected Stage {};

TEST_F(Overlays, GearFansTheButtonsOutAndInAndIgnoresHastyTaps) {
  const Point gear = game.sight(kGear)->centre();
  EXPECT_THAT(gear, IsNear({59, 921.2}));
  player.tap(kGear);
  // After 0.8 seconds the buttons are still on their way, so neither of the next two taps may
  // count: the panel goes on opening and the sound stays on.
  game.wait(0.8);
  player.tap(kGear);
  player.tap("Vintrel_soundon.png");
  game.wait(0.4);
  EXPECT_TRUE(isSoundOn);

  // Buttons stand 1.08 gear heights apart, downwards. With a gear 100 high, home would be 108
  // below it and share, in third place, 324.
  const float gap = 1.08f * game.sight(kGear)->box.height;
  EXPECT_THAT(game.sight(kHome)->centre(), IsNear(gear - Point{0, gap}));
  EXPECT_THAT(game.sight("Vintrel_share.png")->centre(), IsNear(gear - Point{0, 3 * gap}));

  player.tap(kGear);
  game.wait(1);
  EXPECT_THAT(game.sight(kHome)->centre(), IsNear(gear));
}

TEST_F(Overlays, SoundButtonSwitchesAtMostTwiceASecondAndEveryPanelShowsIt) {
  SettingPanel::add_to(*host, 0)->set_position({200, 0});
  // Two gears show now, so the tap goes to a point: the first panel's gear, whose centre is at
  // (59, 921.2).
  player.tap(Point{59, 921});
  game.wait(1.2);
  player.tap("Vintrel_soundon.png");
  game.wait(0.3);
  // Only 0.3 seconds after the first switch this tap is ignored, so both volumes stay at 0 and
  // both panels show the sound as off.
  player.tap("Vintrel_soundof.png");
  EXPECT_EQ(game.mixer.music_volume + game.mixer.effects_volume, 0);
  EXPECT_EQ(game.sights("Vintrel_soundof.png").size(), 2u);

  // Now 0.6 seconds have passed since the switch, so the next tap counts and each volume returns
  // to 1.
  game.wait(0.3);
  player.tap("Vintrel_soundof.png");
  game.tick();
  EXPECT_EQ(game.mixer.music_volume + game.mixer.effects_volume, 2);
  EXPECT_FALSE(game.sees("Vintrel_soundof.png"));
}

TEST_F(Overlays, HomeWorksOnlyWhileThePanelShows) {
  open_panel();
  const Point home = game.sight(kHome)->centre();
  audio().play("x-ray.mp3", Play::kLooped);
  panel->hide_buttons();
  // The point was taken while the button showed. With the panel hidden, a tap there must open
  // nothing.
  player.tap(home);
  EXPECT_FALSE(game.sees(kGear));
  EXPECT_THAT(game.java.screens, testing::IsEmpty());

  panel->show_buttons();
  player.tap(home);
  EXPECT_THAT(game.mixer.loops(), testing::IsEmpty());
  game.wait(1.1);
  EXPECT_TRUE(game.sees("QX_Main_BG.png"));
}

TEST(Share, SavesTheHostAndLeavesTheBannerRoom) {
  Stage stage({.real_renderer = true});
  // The scale is set before sharing, so that the checks can tell that the saved picture has the
  // full design size and that the scene is at 0.91 afterwards.
  demoClass::ScaleMyView("90");
  stage.open_panel();
  stage.player.tap("Vintrel_share.png");
  EXPECT_EQ(read_picture_size(platform().writable_folder / "Image_Save.png"), kDesignSize);
  EXPECT_EQ(stage.game.java.calls.back(), "SaveImageAndroidJNI Image_Save.png");
  EXPECT_TRUE(stage.game.sees(kGear));
  EXPECT_FLOAT_EQ(director().running_scene()->scale().y, 0.91);
}

TEST(Share, OffersNoOlderPictureWhenTheDiskIsFull) {
  Stage stage({.real_renderer = true, .expects_warnings = true});
  const Path file = platform().writable_folder / "Image_Save.png";
  // The temporary stream closes at the end of this statement, so the three bytes are in the file
  // before the tap.
  std::ofstream(file) << "old";
  stage.open_panel();
  {
    // The limit holds for the whole process, so it lasts for the tap alone. A hundred bytes are
    // too few for the picture.
    const FileSizeLimit full(100);
    stage.player.tap("Vintrel_share.png");
  }
  EXPECT_THAT(stage.game.java.calls, Not(Contains(testing::StartsWith("SaveImage"))));
  EXPECT_THAT(stage.game.log, Not(Contains("Image Captured Successfully")));
  EXPECT_THAT(stage.game.warnings, Contains("cannot write " + file.string()));
  // Still the three bytes of "old": the failed save left the earlier file as it was.
  EXPECT_EQ(std::filesystem::file_size(file), 3u);
}

TEST_F(Overlays, RingWaitsPulsesAndMoves) {
  hint->RoundHint({100, 100}, 0);
  // The second call takes the place of the first, with its own position and its own delay of 0.4
  // seconds.
  hint->RoundHint({300, 400}, 0.4);
  game.wait(0.3);
  EXPECT_FALSE(game.sees(kRing));
  game.wait(0.2);
  EXPECT_THAT(*player.ring(), IsNear({300, 400}));
  // The ring is 0.3 of 150 wide, which is 45, soon after it appears, and 0.8, which is 120, half a
  // second later.
  EXPECT_NEAR(game.sight(kRing)->box.width, 0.3 * 150, 1);
  game.wait(0.51);
  EXPECT_NEAR(game.sight(kRing)->box.width, 0.8 * 150, 2);
}

TEST_F(Overlays, HandSwipesUntilBothHintsAreHidden) {
  hint->RoundHint({300, 400});
  hint->OneWayHintAnimation(0, {380, 800}, {380, 400}, 5, 1);
  game.wait(1.1);
  EXPECT_FALSE(game.sees(kHand));
  hint->HideRoundHint();
  game.wait(0.6);
  EXPECT_FALSE(game.sees(kRing));
  // Halfway from 800 to 400 is 600. The middle of the picture lies 50 to the right of the path's
  // 380.
  EXPECT_THAT(game.sight(kHand)->centre(), IsNear({430, 600}));
  hint->HideHint();
  game.wait(1.2);
  EXPECT_FALSE(game.sees(kHand));
}

TEST_F(Overlays, SoundActionLastsExactlyAsLongAsItRuns) {
  host->run(
      sequence(repeat(3, SoundAction::create("liquid drop.mp3", 1)), SoundAction::create("saline.mp3", 5)));
  // Drops start at 0, 1 and 2 seconds, so two have started by 1.9. At 3 seconds the last has ended
  // and the saline runs, until stopping the actions cuts it short.
  game.wait(1.9);
  EXPECT_EQ(game.mixer.count("liquid drop.mp3"), 2);
  game.wait(1.1);
  EXPECT_EQ(game.mixer.count("liquid drop.mp3"), 3);
  EXPECT_FALSE(game.mixer.sounds("liquid drop.mp3"));
  EXPECT_TRUE(game.mixer.sounds("saline.mp3"));
  host->stop_actions();
  EXPECT_FALSE(game.mixer.sounds("saline.mp3"));
}

}  // namespace
}  // namespace tandoloop::test
