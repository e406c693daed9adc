// What the walkthroughs' steps are made of.
#pragma once

#include "support/walkthrough.h"

namespace tandoloop::test {

// Whether a tray is on the screen and not dimmed. The incision and the liver light theirs to 250.
inline bool is_lit(const std::optional<Sight>& tray) { return tray && tray->opacity() >= 250; }

// Whether a tray is on the screen and fully lit. The stomach's tube is 254 while it is still locked.
inline bool is_due(HeadlessGame& game, const std::string& tray) {
  const std::optional<Sight> sight = game.sight(tray);
  return sight && sight->opacity() == 255;
}

inline bool use_if_due(Player& player, const std::string& tray, const WorkingEnd& end) {
  return is_due(player.game, tray) && player.use(tray, end);
}

// Taps the ring, if there is one and the picture is on the screen too.
inline bool tap_ring_beside(Player& player, const std::string& picture) {
  const std::optional<Point> ring = player.ring();
  if (!ring || !player.game.sees(picture)) return false;
  player.tap(*ring);
  return true;
}

// Waits, with a snapshot on the way.
inline void watch(Player& player, Seconds before, const std::string& label, Seconds after) {
  player.game.wait(before);
  player.snapshot(label);
  player.game.wait(after);
}

}  // namespace tandoloop::test
