/*
 * Plays the liver operation: gel, probe, scan, wiping, mask and lamp, then laser and cream around
 * the shared incision steps. Each step checks that its panel is lit or that an earlier step's
 * picture is there, such as the lens for the scan or the mask for the lamp, and otherwise returns.
 * Unlike the dragged tools, the lens is steered through a knob, by `steer_to`.
 */
#include "support/walkthroughs/liver.h"

namespace tandoloop::test {
namespace liver {
namespace {

void pour_gel(Player& player) {
  if (!is_lit(player.game.sight(kGelPanel)) || !player.use(kGelPanel, kGelNozzle)) return;
  player.game.wait(2.1);
  player.snapshot("pouring");
  player.game.wait(2.5);
}

void place_probe(Player& player) {
  if (!is_lit(player.game.sight(kProbePanel)) || !player.use(kProbePanel, kProbeFace)) return;
  player.snapshot("probe on the gel");
  player.game.wait_to_see(kLens, 1.5);
}

void scan(Player& player) {
  if (!player.game.sees(kLens) || !player.grab(kKnob)) return;
  // The knob stays held from one sore to the next, and the list of sores is taken once, before the
  // lens moves.
  for (const Sight& sore : player.game.sights(kSore)) {
    steer_to(player, sore.centre());
    if (sore.centre().x < 158) player.snapshot("scanning");
  }
  player.lift();
  player.game.wait_until([&] { return !player.game.sees(kLens); }, 1.5);
  player.game.tick();
}

void wipe(Player& player) {
  const std::optional<Sight> gel = player.game.sight(kGelSpot);
  if (!gel || !is_lit(player.game.sight(kTissuePanel)) || !player.grab(kTissuePanel)) return;
  player.bring(kTissue, gel->centre());
  const Point middle = player.finger();
  // Swings to 30 units either side of the middle. The first stroke is 30 units long and the later
  // ones 60, about five ticks at the default pace. The gel is looked for between strokes, and 20
  // strokes are the limit.
  for (float side = 30, strokes = 0; strokes < 20 && player.game.sees(kGelSpot); side = -side, ++strokes) {
    player.slide(middle + Point{side, 0});
  }
  player.lift();
  player.game.wait(1.2);
}

void fit_mask(Player& player) {
  if (!is_lit(player.game.sight(kMaskPanel)) || !player.grab(kMaskPanel)) return;
  // The mask goes sideways only with a finger that is left of its panel.
  player.slide({480, player.finger().y});
  if (const std::optional<Point> ring = player.ring()) player.bring(kMaskCup, *ring);
  player.lift();
  player.game.wait(0.5);
}

void place_lamp(Player& player) {
  if (!player.game.sees(kMaskCup.picture) || !player.use(kLampHead.picture, kLampHead)) return;
  player.game.wait(0.6);
  player.snapshot("lamp on the belly");
  player.game.wait(0.4);
}

// The rings come with the first move, and the tool goes home by itself after each spot.
void treat_spots(Player& player, const std::string& panel, const WorkingEnd& end) {
  // A panel that is no longer lit ends the treatment; the limit of 12 stops a game that never gets
  // there.
  for (int drags = 0; drags < 12 && is_lit(player.game.sight(panel)); ++drags) {
    player.grab(panel);
    player.move(player.finger() + Point{0, 1});
    const std::optional<Point> ring = player.ring();
    if (ring) player.bring(end, *ring);
    player.lift();
    // Checked after the lift, so that leaving here doesn't keep the finger down.
    if (!ring) return;
    player.game.wait(0.6);
    player.snapshot("treating");
    player.game.wait(1.8);
  }
}

void laser(Player& player) { treat_spots(player, kLaserPanel, kLaserTip); }

void cream(Player& player) {
  // `treat_spots` makes the same check, but without this one a step that isn't due would still
  // wait 1.8 seconds.
  if (!is_lit(player.game.sight(kTubeNozzle.picture))) return;
  treat_spots(player, kTubeNozzle.picture, kTubeNozzle);
  player.game.wait(1.8);
}

}  // namespace

// Works the knob like a joystick: the finger is held 45 units off the machine's centre on each
// axis that still has way to go, and the lens is looked at again after every tick. With the lens
// at (100, 200) and the goal at (130, 203), the push is (45, 0).
void steer_to(Player& player, Point goal) {
  // Two axes under 6 are less than 8.5 units from the goal together, and the loop ends below 10,
  // so the push is never zero on both.
  const auto push = [](float way) { return std::abs(way) < 6 ? 0 : std::copysign(45.f, way); };
  for (int frames = 0; frames < 300; ++frames) {
    const std::optional<Sight> lens = player.game.sight(kLens);
    if (!lens || distance(lens->centre(), goal) < 10) return;
    const Point way = goal - lens->centre();
    // Needs the machine's picture on the screen for as long as the lens is.
    player.move(player.game.sight("phase4_machine_01.png")->centre() + Point{push(way.x), push(way.y)});
    player.game.tick();
  }
}

Walkthrough examination_steps() {
  return {{"gel", pour_gel}, {"probe", place_probe}, {"scan", scan},
          {"tissue", wipe},  {"mask", fit_mask},     {"lamp", place_lamp}};
}

Walkthrough operation_steps() { return {{"laser", laser}, {"cream", cream}}; }

}  // namespace liver

Walkthrough liver_walkthrough() {
  return liver::examination_steps() + incision_steps() + liver::operation_steps() + closing_steps();
}

}  // namespace tandoloop::test
