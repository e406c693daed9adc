/*
 * Plays the drip and lamp steps, waiting for the game's answer only when the tool was due.
 */
#include "support/walkthroughs/lamp_and_drip.h"

namespace tandoloop::test {

void set_drip(Player& player) {
  if (use_if_due(player, kDripTray, kDripTip)) watch(player, 1, "dripping", 2.2);
}

void pull_lamp(Player& player) {
  const std::optional<Sight> lamp = player.game.sight(kLampBulb.picture);
  if (!lamp) return;
  // Pressed on the bulb's own pixel, where `grab` would take the middle of the visible picture.
  player.press(lamp->where(kLampBulb.pixel));
  player.game.wait(0.1);
  const bool lit = player.game.sees(kBeam) && player.ring();
  if (lit) player.bring(kLampBulb, *player.ring());
  player.lift();
  if (lit) watch(player, 0.7, "lit", 1.5);
}

}  // namespace tandoloop::test
