// What the walkthroughs' steps are made of.
#pragma once

#include "app/sounds.h"
#include "support/walkthrough.h"

namespace tandoloop::test {

// Whether a tray is on the screen and not dimmed. The incision and the liver light theirs to 250.
inline bool is_lit(const std::optional<Sight>& tray) { return tray && tray->opacity() >= 250; }

// Whether a tray is on the screen and fully lit, as that of a tool that is due is.
inline bool looks_due(HeadlessGame& game, const std::string& tray) {
  const std::optional<Sight> sight = game.sight(tray);
  return sight && sight->opacity() == 255;
}

// Presses, and keeps the finger down if the press picks a tool up, as a child hears by its tap; otherwise
// lifts it again a tick later. A tool is due when a press on it picks it up.
inline bool picks_up(Player& player, const std::function<bool()>& press) {
  const long taps = player.game.mixer.count(kPickUpSound);
  if (!press()) return false;
  player.game.tick();
  if (player.game.mixer.count(kPickUpSound) > taps) return true;
  player.lift();
  return false;
}

// As Player::use, if a press on the tray picks its tool up.
inline bool use_if_due(Player& player, const std::string& tray, const WorkingEnd& end) {
  if (!picks_up(player, [&] { return player.grab(tray); })) return false;
  player.game.wait(0.1);
  const std::optional<Point> goal = player.ring();
  if (goal) player.bring(end, *goal);
  player.lift();
  return goal.has_value();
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
