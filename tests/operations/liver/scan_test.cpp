/*
 * Drives the scan of the liver: a held knob steers a lens over the sores, and a bar shows how many
 * are found. The fixture plays up to this step, so a test begins with the lens at rest and nothing
 * found.
 */
#include <ranges>

#include "app/game_state.h"
#include "liver_fixture.h"

namespace tandoloop::test::liver {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kFirstFind[] = "oh he has problem here .mp3";

class LiverScan : public LiverTest {
 protected:
  LiverScan() { play_up_to("scan"); }

  float percent() {
    // The bar is 402 wide when full, so a width of 201 reads as 50. No bar in sight counts as 0.
    const std::optional<Sight> bar = game.sight("phase4_progressbar_02.png");
    return bar ? bar->box.width / 402 * 100 : 0;
  }
};

TEST_F(LiverScan, FindsNothingUntilTheLensIsSteered) {
  const Point start = game.sight(kLens)->centre();
  player.press({300, 300});
  player.move({663, 270});
  game.wait(1);
  player.grab(kKnob);
  game.wait(1);
  EXPECT_EQ(game.sight(kLens)->centre(), start);
  EXPECT_EQ(game.mixer.count(kFirstFind), 0);

  player.move({663, 160});
  game.wait(0.6);
  EXPECT_THAT(game.sight(kLens)->centre(), IsNear(start - Point{0, 180}));
  EXPECT_NEAR(percent(), 11, 0.1);
}

TEST_F(LiverScan, SpotsAreFoundInAnyOrderOverSeveralGrabs) {
  const std::vector<Sight> sores = game.sights(kSore);
  for (const Sight& sore : sores | std::views::reverse) {
    // The scan can be complete before the list runs out, and there is nothing left to steer then.
    if (level_liver_comp == kScanComplete) break;
    player.grab(kKnob);
    steer_to(player, sore.centre());
    player.lift();
  }
  game.wait(0.5);
  // One find is worth 11, as the test above expects, so nine of them end at 99 and not at 100.
  EXPECT_NEAR(percent(), 99, 0.1);
  EXPECT_EQ(game.mixer.count(kFirstFind), 1);
  EXPECT_EQ(game.mixer.count("tool.mp3"), 1);
}

TEST_F(LiverScan, HandsBackToTheTissueAndEndsItsHumEvenWithTheKnobHeld) {
  player.grab(kKnob);
  for (const Point corner : {Point{200, 510}, Point{200, 700}, Point{385, 700}}) steer_to(player, corner);
  player.move({720, 217});
  ASSERT_TRUE(game.wait_until([&] { return game.mixer.count("tool.mp3") > 0; }, 1));
  EXPECT_THAT(game.mixer.loops(), ElementsAre("Joystick.m4a"));
  EXPECT_FALSE(settings_show());

  // The finger has not been lifted since the grab, so the step must let go of the knob by itself.
  expect_after(1.2, [&] { return due(kTissuePanel); });
  EXPECT_THAT(game.mixer.loops(), IsEmpty());
  EXPECT_TRUE(settings_show());
  EXPECT_TRUE(game.sees(kProbePanel));
  EXPECT_FALSE(due(kProbePanel) || game.sees(kProbeFace.picture));
}

}  // namespace
}  // namespace tandoloop::test::liver
