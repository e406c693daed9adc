#include "app/demo_class.h"
#include "app/scenes.h"
#include "support/walkthroughs/liver.h"

namespace tandoloop::test::liver {
namespace {

TEST(Liver, Quick) {
  HeadlessGame game;
  Player player(game);
  game.open(scenes::liver_examination());
  game.wait(0.1);
  player.snapshot("start");
  play(player, liver_walkthrough());
  EXPECT_TRUE(game.sees("Done_Button.png"));
  for (auto& l : game.voice_lines()) std::cout << l << "\n";
  for (auto& l : game.java.screens) std::cout << l << "\n";
}

}  // namespace
}  // namespace tandoloop::test::liver
