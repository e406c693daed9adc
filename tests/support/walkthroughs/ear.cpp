#include "support/walkthroughs/ear.h"

namespace tandoloop::test {
namespace ear {

bool catch_germ(Player& player) {
  const std::size_t marked = player.game.sights(kRing).size();
  // The germ walks on while the plucker is on its way.
  for (int tries = 0; tries < 10 && player.ring(); ++tries) {
    player.bring(kPlucker.end, *player.ring());
    if (player.game.sights(kRing).size() < marked) return true;
  }
  return false;
}

void drop_germ(Player& player) {
  player.game.wait(0.35);
  if (const std::optional<Sight> tray = player.game.sight(kGermTray))
    player.bring(kPlucker.end, tray->centre());
}

namespace {

// Brings the held tool to one ring after the other.
void treat_spots(Player& player, const Instrument& tool) {
  for (int spot = 0; spot < 3 && player.ring(); ++spot) player.bring(tool.end, *player.ring());
}

void clear_germs(Player& player, const Instrument&) {
  for (int germ = 0; germ < 2 && catch_germ(player); ++germ) drop_germ(player);
}

// One drag, and then a wait of `answer` seconds for the game to make the next tool ready.
Step use(std::string name, const Instrument& tool, Seconds answer,
         void (*work)(Player&, const Instrument&) = treat_spots) {
  return {std::move(name), [&tool, answer, work](Player& player) {
            const auto picked = [&] { return picks_up(player, [&] { return player.grab(tool.tray); }); };
            if (!player.game.wait_until(picked, 0.5)) return;
            player.game.wait(0.1);
            work(player, tool);
            player.lift();
            player.game.wait(1.1);
            player.snapshot("at work");
            player.game.wait(answer - 1.1);
          }};
}

}  // namespace
}  // namespace ear

Walkthrough ear_walkthrough() {
  using namespace ear;
  return {use("shaver", kShaver, 2.5),   use("torch", kTorch, 2.3),
          use("dropper", kDropper, 4.6), use("endoscope", kEndoscope, 3.5),
          use("suction", kSuction, 2.1), use("laser", kLaser, 2.1),
          use("cream", kCream, 4.1),     use("plucker", kPlucker, 2.6, clear_germs),
          use("spray", kSpray, 5.5)};
}

}  // namespace tandoloop::test
