/*
 * Plays the stomach operation by finger, from the examination to the closing. Each step written
 * here first tries to pick up its tool or looks for its picture, and is over at once if that
 * fails, so the list can be played again from any stage. The waits after an action give the game
 * time to respond before the next step looks at the screen.
 */
#include "support/walkthroughs/stomach.h"

namespace tandoloop::test {
namespace stomach {
namespace {

void set_syringe(Player& player) {
  if (use_if_due(player, kSyringeTray, kNeedle)) player.game.wait(0.4);
}

void inject(Player& player) {
  if (tap_ring_beside(player, kNeedle.picture)) watch(player, 0.7, "injected", 1.2);
}

void set_cuff(Player& player) {
  if (use_if_due(player, kCuffTray, kArmBand)) player.game.wait(0.4);
}

void pump(Player& player) {
  if (!player.game.sees(kMeter)) return;
  // Three taps at most; a missing ring or meter ends them early, and the wait below follows either
  // way.
  for (int taps = 0; taps < 3 && tap_ring_beside(player, kMeter); ++taps) watch(player, 0.3, "pumped", 0);
  player.game.wait(1.8);
}

void set_camera(Player& player) {
  if (use_if_due(player, kCameraEye.picture, kCameraEye)) watch(player, 0.5, "swallowed", 0.7);
}

void scan(Player& player) {
  if (!player.game.sees(kLens)) return;
  steer_to_object(player);
  watch(player, 0.8, "found", 0);
  // The steering leaves the finger down, so the knob is held 0.8 seconds longer before this lets
  // go.
  player.lift();
  player.game.wait(2);
}

void set_scalpel(Player& player) {
  if (use_if_due(player, kScalpelPoint.picture, kScalpelPoint)) player.game.wait(0.3);
}

// Follows the hand's demonstration, from wherever the blade has got to.
void cut(Player& player) {
  const std::optional<Sight> blade = player.game.sight(kBlade);
  if (!blade || !player.game.sees(kStomach)) return;
  const Point end = player.in_window({475, 420});
  player.press({end.x, blade->centre().y + 30});
  player.slide((player.finger() + end) * 0.5, 4);
  player.snapshot("cutting");
  player.slide(end, 4);
  player.lift();
  player.game.wait(0.8);
}

void pull_out(Player& player) {
  if (!use_if_due(player, kTweezerTips.picture, kTweezerTips)) return;
  watch(player, 1, "reaching in", 0);
  watch(player, 3, "pulled out", 0);
  watch(player, 1.1, "on the plate", 0.9);
}

void spread_ointment(Player& player) {
  if (use_if_due(player, kNozzle.picture, kNozzle)) watch(player, 1, "spreading", 3.2);
}

// A gap under 10 asks for no push, a wider one for the full 50: 9 gives 0, -120 gives -50.
float toward(float gap) { return std::abs(gap) < 10 ? 0 : std::copysign(50.f, gap); }

}  // namespace

std::optional<Sight> swallowed_object(HeadlessGame& game) {
  return game.sees(kCoinPicture) ? game.sight(kCoinPicture) : game.sight(kKeyPicture);
}

void steer_to_object(Player& player) {
  HeadlessGame& game = player.game;
  if (!player.grab(kKnob)) return;
  // Pushes are measured from where the knob was grabbed and don't add up. A gap of (160, -5) puts
  // the finger at this point plus (50, 0), or (51, 0) on odd ticks.
  const Point stick = player.finger();
  for (int ticks = 0; ticks < 400 && game.sees(kLens); ++ticks) {
    // Both sights are dereferenced, so the coin or the key must be there as long as the lens is.
    const Sight lens = *game.sight(kLens), object = *swallowed_object(game);
    const Point gap = object.centre() - lens.centre();
    // No finger is ever quite still.
    player.move(stick + Point{toward(gap.x) + static_cast<float>(ticks % 2), toward(gap.y)});
    if (lens.box.contains(object.centre())) return;
    game.tick();
  }
}

Walkthrough examination_steps() {
  return {{"syringe", set_syringe}, {"injection", inject},  {"cuff", set_cuff}, {"pump", pump},
          {"drip", set_drip},       {"camera", set_camera}, {"scan", scan},     {"lamp", pull_lamp}};
}

Walkthrough operation_steps() {
  return {{"stomach scalpel", set_scalpel},
          {"stomach cut", cut},
          {"tweezers", pull_out},
          {"ointment", spread_ointment}};
}

}  // namespace stomach

Walkthrough stomach_walkthrough() {
  return stomach::examination_steps() + incision_steps() + stomach::operation_steps() + closing_steps();
}

}  // namespace tandoloop::test
