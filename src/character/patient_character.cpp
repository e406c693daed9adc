// The patient's parts, its eye on the finger and its idle life. The faces it makes are in expressions.cpp.
#include "character/patient_character.h"

#include <algorithm>

#include "app/sounds.h"
#include "character/character_look.h"

namespace tandoloop {
namespace {

using enum BodyPart;

// A part leans by a share of its distance to the finger. The nearer parts lean more, so the head seems to
// turn.
struct Lean {
  float share;
  float lift = 0;
};

Lean lean_of(BodyPart part) {
  switch (part) {
    case kLeftEyeball:
    case kRightEyeball: return {0.015, 5};
    case kLeftEyebrow:
    case kRightEyebrow: return {0.012, 3};
    case kHairTuft: return {0.008};
    case kFace: return {0.006};
    default: return {0.01};
  }
}

bool follows_finger(const Character_Look& look, BodyPart part) {
  return std::ranges::count(look.fixed_parts, part) == 0;
}

}  // namespace

Patient_Character::Patient_Character(Node& scene, const Character_Look& look) : scene_(scene), look_(look) {
  for (const auto& [part, picture, placement] : look.figure) {
    if (part == kHead) {
      add_head(placement);
    } else {
      parts_[part] = add_sprite(scene, picture, placement);
    }
  }
  for (const auto& [part, picture, placement] : look.head) {
    parts_[part] = add_sprite(*Face_Layer, picture, placement);
    rest_points_[part] = parts_[part]->position();
  }
  for (BodyPart brow : {kLeftEyebrow, kRightEyebrow}) sprite(brow).set_flipped(look.brows_mirrored);
}

void Patient_Character::add_head(const Placement& placement) {
  constexpr int kInvisible = 0;
  Face_Layer =
      scene_.add(std::make_unique<ColorLayer>(Color{255, 2, 2}, kInvisible, look_.head_size), placement.z);
  Face_Layer->set_anchor({0.5, 0});
  Face_Layer->set_position(placement.at);
  Face_Layer->set_scale({1, kHeadAtRest});
}

void Patient_Character::Eye_Close() {
  if (look_.on_result_card) audio().play(kCompletionSound);
}

void Patient_Character::Random_Expression_Call() {
  const std::size_t draw = random_number() % look_.idle_draws.size();
  // A card breathes on a timer of its own, which must go on.
  if (!look_.on_result_card) unschedule(&Patient_Character::Breath_Animation);

  if (const Operation expression = look_.idle_draws[draw]) {
    log_debug("case %zu", draw + 1);
    schedule_once(expression, 0.1);
  }
}

void Patient_Character::Move_Animation(Point Touch_Point) {
  stop_blinking();
  for (const auto& [part, rest] : rest_points_) {
    if (!follows_finger(look_, part)) continue;
    const auto [share, lift] = lean_of(part);
    sprite(part).set_position(rest + (Touch_Point - rest) * share + Point{0, lift});
  }
}

void Patient_Character::Stop_Animation() {
  if (look_.blinks_after_touch) start_blinking();
  for (const auto& [part, rest] : rest_points_) {
    if (!follows_finger(look_, part)) continue;
    const bool settles_aside = look_.settling_points.contains(part);
    sprite(part).run(move_to(0.3, settles_aside ? look_.settling_points.at(part) : rest));
  }
}

void Patient_Character::shave() {
  if (parts_.contains(kHairTuft)) sprite(kHairTuft).hide();
}

}  // namespace tandoloop
