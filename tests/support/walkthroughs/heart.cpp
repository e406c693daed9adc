/*
 * Plays the heart operation as drags and taps, each followed by a wait for the answer only when
 * the tool was picked up or the action was due. Clamps, scissors, cuts and rubs appear twice in
 * the list with the same function, which acts on what the screen shows at that moment. The shared
 * incision steps run between the examination and the operation, and the closing steps come last.
 */
#include "support/walkthroughs/heart.h"

namespace tandoloop::test {
namespace heart {
namespace {

// The lambda copies its captures, because the step is played long after these references are gone.
Step examine(const std::string& name, const std::string& tray, const WorkingEnd& end) {
  return {name, [=](Player& player) {
            if (use_if_due(player, tray, end)) watch(player, 1, name, 3.1);
          }};
}

// The two clamps look alike: the one that is due is the one that a press picks up.
void set_clamp(Player& player) {
  for (const Sight& clamp : player.game.sights(kClampJaws.picture)) {
    if (!picks_up(player, [&] {
          player.press(clamp.centre());
          // `press` reports nothing, so true is given here, where `grab` would tell whether the
          // picture was found.
          return true;
        })) {
      continue;
    }
    player.game.wait(0.1);
    if (const std::optional<Point> ring = player.ring()) player.bring(kClampJaws, *ring);
    player.lift();
    player.game.wait(1.5);
    // One clamp a call; the other is left to the next step in the list.
    return;
  }
}

void place_scissors(Player& player) {
  if (use_if_due(player, kBlades.picture, kBlades)) player.game.wait(0.4);
}

void snip(Player& player) {
  if (tap_ring_beside(player, kPlacedScissors)) watch(player, 0.4, "snipped", 1.1);
}

void lay_tube(Player& player) {
  if (use_if_due(player, kNewTube.picture, kNewTube)) player.game.wait(1.5);
}

void rub_cream(Player& player) {
  if (use_if_due(player, kCreamNozzle.picture, kCreamNozzle)) watch(player, 1.4, "rubbing", 3.4);
}

}  // namespace

Walkthrough examination_steps() {
  return {examine("stethoscope", kStethoscopeTray, kChestPiece),
          examine("x-ray", kScanner.picture, kScanner),
          examine("ECG", kLeadsTray, kMiddlePad),
          {"drip", set_drip},
          {"lamp", pull_lamp}};
}

Walkthrough operation_steps() {
  return {{"first clamp", set_clamp}, {"second clamp", set_clamp},        {"scissors", place_scissors},
          {"first cut", snip},        {"scissors again", place_scissors}, {"second cut", snip},
          {"new tube", lay_tube},     {"first rub", rub_cream},           {"second rub", rub_cream}};
}

}  // namespace heart

Walkthrough heart_walkthrough() {
  return heart::examination_steps() + incision_steps() + heart::operation_steps() + closing_steps();
}

}  // namespace tandoloop::test
