// Plays the four operations headless, ROUNDS times over, and writes what it did as a tape for bench_replay.
// The game is deterministic, so the same seed and the same tape make the same game.
//
//   bench_record ROUNDS >TAPE
#include <iomanip>
#include <iostream>

#include "support/walkthrough.h"

int main(int, char** words) {
  using namespace tandoloop::test;
  HeadlessGame game({.seed = 1});
  Player player(game);
  std::cout << std::setprecision(9);
  game.each_tick = [] { std::cout << "tick\n"; };
  player.on_touch = [](const char* event, engine::Point pixel) {
    std::cout << event << ' ' << pixel.x << ' ' << pixel.y << '\n';
  };

  std::cout << "step title\n";
  go_to_level_screen(player);
  for (int round = std::stoi(words[1]); round > 0; --round) {
    for (const Operation& operation : kOperations) {
      std::cout << "step level screen\n";
      choose_patient(player, operation.button);
      for (const Step& step : operation.walkthrough()) {
        std::cout << "step " << operation.name << ": " << step.name << '\n';
        step.play(player);
      }
      std::cout << "step " << operation.name << ": result card\n";
      game.wait(3);
      if (!player.tap("Done_Button.png")) return 1;
      game.wait(3.5);
    }
    std::cout << "round\n";
  }
}
