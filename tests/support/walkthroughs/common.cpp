/*
 * Plays the incision and the closing as steps that look first and return early when their tool or
 * mark isn't ready. The start mark orders the first three: the cotton step waits for it, the
 * scalpel is brought to it, and the cut begins only when it is gone. Steps for tongs and stitches
 * share functions, since each call finds for itself what is due.
 */
#include "support/walkthroughs/common.h"

namespace tandoloop::test {
namespace {

void rub_cotton(Player& player) {
  if (!is_lit(player.game.sight(kCottonBall.picture))) return;
  player.use(kCottonBall.picture, kCottonBall);
  player.game.wait_to_see(kStartMark, 3.5);
  player.game.wait(0.8);
}

void set_scalpel(Player& player) {
  const std::optional<Sight> mark = player.game.sight(kStartMark);
  if (!mark || !player.grab(kScalpelTip.picture)) return;
  player.bring(kScalpelTip, mark->centre());
  player.lift();
  player.game.wait(0.3);
}

// Follows the hand's demonstration, from wherever the blade has got to.
void cut(Player& player) {
  const std::optional<Sight> blade = player.game.sight(kScalpelTip.picture);
  if (!player.game.sees("opera_Mark.png") || player.game.sees(kStartMark) || !is_lit(blade)) return;
  const Point end = player.in_window({380, 400});
  // Starts at the end's x, so the stroke is vertical, and 30 units above the blade's centre.
  player.press({end.x, blade->centre().y + 30});
  // Halfway first, to leave room for a snapshot: from y 600 to y 400 it stops at 500.
  player.slide((player.finger() + end) * 0.5);
  player.snapshot("cutting");
  player.slide(end);
  player.lift();
  player.game.wait(0.6);
}

// The two tongs look alike: the one that is due is lit and still on the trolley.
bool set_tong(Player& player) {
  for (const Sight& tong : player.game.sights(kTongPaddle.picture)) {
    if (!is_lit(tong) || tong.centre().y > player.in_window({0, 300}).y) continue;
    player.press(tong.centre());
    player.game.wait(0.1);
    const std::optional<Point> ring = player.ring();
    if (ring) player.bring(kTongPaddle, *ring);
    player.lift();
    player.game.wait(0.4);
    // Without a ring the tong is let go and the next one gets its turn. The result tells
    // `set_last_tong` whether there is anything to wait for.
    if (ring) return true;
  }
  return false;
}

void set_last_tong(Player& player) {
  if (set_tong(player)) player.game.wait(1.6);
}

void stitch(Player& player) {
  const char* dish = player.game.sees(kFullNeedleDish) ? kFullNeedleDish : kEmptyNeedleDish;
  if (!is_lit(player.game.sight(dish))) return;
  const auto has_zoomed_in = [&] {
    // Reads the background without a check, so it must be on the screen whenever the dish is; the
    // wait below asks only while the dish is seen.
    return player.game.sight("bg_02.png")->box.width < kDesignSize.width + 1;
  };
  // A dish that vanishes ends the wait at once, and `use` then finds nothing to grab.
  player.game.wait_until([&] { return !player.game.sees(dish) || has_zoomed_in(); }, 1.5);
  if (player.use(dish, kNeedlePoint)) player.game.wait(1.3);
}

void bandage(Player& player) {
  if (!is_lit(player.game.sight(kBandageTray)) || !player.use(kBandageTray, kBandageRoll)) return;
  player.game.wait(0.7);
  player.snapshot("bandaged");
  player.game.wait(1.3);
}

}  // namespace

Walkthrough incision_steps() {
  return {{"cotton", rub_cotton},
          {"scalpel", set_scalpel},
          {"cut", cut},
          {"first tong", set_tong},
          {"second tong", set_last_tong}};
}

Walkthrough closing_steps() {
  return {{"first stitch", stitch},
          {"second stitch", stitch},
          {"third stitch", stitch},
          {"fourth stitch", stitch},
          {"bandage", bandage}};
}

}  // namespace tandoloop::test
