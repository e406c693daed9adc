/*
 * Checks that the splash covers the whole 768 by 1024 screen and gives way to the title after 0.2
 * seconds, untouched by taps and the back key.
 */
#include "menus_test.h"

namespace tandoloop::test {
namespace {

TEST(Splash, FillsTheScreenForAFifthOfASecondWhateverThePlayerDoes) {
  // Made here and not by MenusTest, whose constructor has already waited for the title.
  HeadlessGame game;
  Player player(game);
  game.tick();
  player.tap(kCentre);
  player.press_back_key();
  game.wait(0.15);

  const std::optional<Sight> splash = game.sight("Splash_ipad_Potrait@Normal.png");
  ASSERT_TRUE(splash);
  EXPECT_THAT((Point{splash->box.x, splash->box.y}), IsNear({0, 0}));
  EXPECT_THAT((Point{splash->box.right(), splash->box.top()}), IsNear({768, 1024}));
  EXPECT_EQ(game.java.calls.back(), "hideMore");
  EXPECT_THAT(game.java.screens, IsEmpty());

  EXPECT_TRUE(game.wait_to_see(kWaitingRoom, 0.05));
  EXPECT_THAT(game.java.screens, ElementsAre("Tandoloop_Main_screen_surgry"));
}

}  // namespace
}  // namespace tandoloop::test
