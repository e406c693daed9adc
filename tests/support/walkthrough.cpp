/*
 * Joins lists of steps, plays them on a Player, and takes the game from its start to a chosen
 * patient. `go_to_level_screen` comes before `choose_patient`, whose button is on that screen.
 */
#include "support/walkthrough.h"

namespace tandoloop::test {

Walkthrough operator+(Walkthrough first, const Walkthrough& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

void play(Player& player, const Walkthrough& steps) {
  for (const Step& step : steps) {
    step.play(player);
    player.snapshot("after " + step.name);
  }
}

void go_to_level_screen(Player& player) {
  player.game.wait(1);
  player.snapshot("splash");
  player.game.wait(5);
  player.snapshot("title");
  player.tap(player.in_window({375, 579}));
  player.game.wait(3);
  player.snapshot("level screen");
}

void choose_patient(Player& player, const std::string& button) {
  // A failure leaves only this function; the caller carries on.
  ASSERT_TRUE(player.tap(button));
  player.game.wait(2.1);
}

}  // namespace tandoloop::test
