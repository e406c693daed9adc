// Plays the four operations headless, ROUNDS times over, and writes what it did as a tape for bench_replay.
// The game is deterministic, so the same seed and the same tape make the same game. The frames of a step in
// which a pass fades, as a scene's cross-fade, are a step of their own, "STEP (fading)": they cost twice as
// much as the others, and a median of both would flip between them from run to run.
//
//   bench_record ROUNDS >TAPE
#include <algorithm>
#include <iomanip>
#include <iostream>
#include <string>

#include "support/walkthrough.h"

int main(int, char** words) {
  using namespace tandoloop::test;
  HeadlessGame game({.seed = 1});
  Player player(game);
  std::cout << std::setprecision(9);
  std::string current;
  bool fading = false;
  const auto begin = [&](const std::string& name) {
    current = name;
    std::cout << "step " << current << (fading ? " (fading)" : "") << '\n';
  };
  game.each_tick = [&] {
    const engine::Frame frame = engine::director().compose();
    if (std::ranges::any_of(frame.passes, [](const engine::Pass& pass) { return pass.opacity < 1; }) !=
        fading) {
      fading = !fading;
      begin(current);
    }
    std::cout << "tick\n";
  };
  player.on_touch = [](const char* event, engine::Point pixel) {
    std::cout << event << ' ' << pixel.x << ' ' << pixel.y << '\n';
  };

  begin("title");
  go_to_level_screen(player);
  for (int round = std::stoi(words[1]); round > 0; --round) {
    for (const Operation& operation : kOperations) {
      begin("level screen");
      choose_patient(player, operation.button);
      for (const Step& step : operation.walkthrough()) {
        begin(std::string(operation.name) + ": " + step.name);
        step.play(player);
      }
      begin(std::string(operation.name) + ": result card");
      game.wait(3);
      if (!player.tap("Done_Button.png")) return 1;
      game.wait(3.5);
    }
    std::cout << "round\n";
  }
}
