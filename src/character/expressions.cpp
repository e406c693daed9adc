// The faces that the patient makes. Each starts its motions beside whatever is running, and most motions are
// relative and come back by themselves, so expressions may overlap.
#include "character/character_look.h"

namespace tandoloop {
namespace {

using enum BodyPart;

constexpr int kRaisedBrow = 3;
constexpr int kNeutralBrow = 6;
constexpr int kOpenLid = 1;
constexpr int kPlainLips = 9;

// Frame numbers become file names: the prefix "L_" and the number 3 give "L_3.png".
std::string frame(const std::string& prefix, int number) { return prefix + std::to_string(number) + ".png"; }

ActionPtr play_frames(const std::string& prefix, Seconds time_per_frame, const std::vector<int>& numbers) {
  std::vector<std::string> pictures;
  for (int number : numbers) pictures.push_back(frame(prefix, number));
  return animate(time_per_frame, pictures);
}

// Width stays at 1 and only the height changes, whereas resize() scales both.
ActionPtr stretch_head(Seconds time, float height) { return scale_to(time, {1, height}); }
ActionPtr resize(Seconds time, float scale) { return scale_to(time, scale); }
ActionPtr shift(Seconds time, Point offset) { return move_by(time, offset); }

// Both moves are relative, so the node returns to where it started, wherever that was, even if
// another motion shifts it meanwhile.
ActionPtr there_and_back(Point offset, Seconds there, Seconds hold, Seconds back) {
  return sequence(move_by(there, offset), wait(hold), move_by(back, -offset));
}

// Takes 0.6 seconds plus the hold: with 1.6 that is 2.2, which ends before the Normal_Expression()
// that its callers schedule at 2.5.
ActionPtr glance(Point offset, Seconds hold) {
  return sequence(resize(0.1, 1), shift(0.2, offset), wait(hold), resize(0.1, 1), shift(0.2, -offset));
}

ActionPtr wide_eyed_glance(Point offset, Seconds hold) {
  return sequence(resize(0.1, 1.1), shift(0.2, offset), wait(hold), shift(0.2, -offset), resize(0.1, 1));
}

// The caller chooses the way back for the angle: Sad_Expression() undoes its turn with rotate_by,
// while Cry_Expression() uses rotate_to and ends upright whatever the angle was. The offset is
// undone here in both cases.
ActionPtr knit_brow(float degrees, Point offset, ActionPtr turn_back) {
  return sequence(together(rotate_by(0.5, degrees), move_by(0.2, offset)), wait(1.2),
                  together(std::move(turn_back), move_by(0.2, -offset)));
}

ActionPtr sway(float degrees) {
  return sequence(rotate_by(0.6, degrees), wait(1.7), rotate_by(0.6, -degrees));
}

// A positive dip lowers the head. Each group lasts as long as its longer part, the turn of 1
// second, so the whole takes 1 + 1.5 + 1 = 3.5 seconds.
ActionPtr tilt(float degrees, float dip) {
  return sequence(together(ease(exponential_out, rotate_by(1, degrees)), move_by(0.5, {0, -dip})), wait(1.5),
                  together(ease(exponential_out, rotate_by(1, -degrees)), move_by(1, {0, dip})));
}

ActionPtr swing_ear(float degrees, Point offset) {
  return sequence(together(ease(back_in_out, rotate_by(0.7, degrees)), shift(0.7, offset)), wait(1.7),
                  together(ease(back_in_out, rotate_by(0.7, -degrees)), shift(0.7, -offset)));
}

}  // namespace

void Patient_Character::Eye_Animation() {
  play_lids(look_.blink_frame_time, look_.blink_frames);
  dip_brows(7);
}

void Patient_Character::Breath_Animation() {
  log_debug("====== Breath Expression ====== ");
  if (look_.breathing_anchor) Face_Layer->set_anchor(*look_.breathing_anchor);
  for (const auto& [part, first, second] : look_.breath) {
    if (part == kHead) {
      Face_Layer->run(sequence(stretch_head(1, first), stretch_head(1, second)));
    } else {
      sprite(part).run(sequence(scale_to(1, Scale{1, first}), scale_to(1, Scale{1, second})));
    }
  }

  // One draw in three blinks. A blink leaves Blink_Count at 1 and a breath without one raises it
  // to 2, at which the next breath blinks whatever the draw.
  if (random_number() % 3 == 1 || Blink_Count == 2) {
    Blink_Count = 0;
    blink_slowly();
    dip_brows(7);
  }
  ++Blink_Count;
}

void Patient_Character::Normal_Expression() {
  // Drops a call that is still pending from an earlier face, since this one does its work now.
  unschedule(&Patient_Character::Normal_Expression);
  log_debug(" ==== Normal Expression ====");
  for (BodyPart part : {kFace, kNose, kLeftEar, kRightEar, kLips, kLeftEyeball, kRightEyeball})
    put_back(part);
  // Ends a tilt, breath or squash that is still running, so it must come before the sigh is
  // started below.
  Face_Layer->stop_actions();
  Yad_Exp_Texture_Change();
  show_lips(look_.neutral_lips);
  // Frame 1 is also the first and last frame of the blink that follows, so the lids start it
  // without a jump.
  sprite(kLeftEyelid).set_picture(frame(look_.Lid_Prefix + "L_", kOpenLid));
  sprite(kRightEyelid).set_picture(frame(look_.Lid_Prefix + "R_", kOpenLid));

  blink_slowly();
  dip_brows(8);
  if (look_.sigh) Face_Layer->run(sequence(stretch_head(1, *look_.sigh), stretch_head(1, kHeadAtRest)));
}

// Schedules no Normal_Expression(): the head, eyeballs and brows have their own way back, but the
// lips get no closing frames here.
void Patient_Character::Ease_Happy() {
  Face_Layer->run(sequence(stretch_head(0.5, 0.81), wait(1.5), stretch_head(0.5, kHeadAtRest)));
  for (BodyPart eyeball : {kLeftEyeball, kRightEyeball}) {
    sprite(eyeball).run(sequence(resize(0.2, 1.02), wait(1), resize(0.2, 1)));
  }
  show_lips(kPlainLips);
  sprite(kLips).run(sequence(wait(0.5), play_frames(look_.Lip_Prefix, 0.1, {9, 15, 16, 17})));
  sprite(kLeftEyebrow).run(sequence(wait(0.5), there_and_back({5, 4}, 0.1, 1.5, 0.2)));
  sprite(kRightEyebrow).run(sequence(wait(0.5), there_and_back({-5, 4}, 0.1, 1.5, 0.2)));
}

void Patient_Character::Yad_Exp_Left() { wonder(kLeftEyebrow, {kLeftEyeball, kRightEyeball}); }

void Patient_Character::Yad_Exp_Right() { wonder(kRightEyebrow, {kLeftEyebrow, kRightEyebrow}); }

void Patient_Character::Yad_Exp_Texture_Change() {
  for (BodyPart brow : {kLeftEyebrow, kRightEyebrow}) {
    show_brow(brow, kNeutralBrow);
    put_back(brow);
  }
}

void Patient_Character::Sad_Expression() {
  sprite(kLeftEyeball).run(glance({5, -2}, 1.6));
  sprite(kRightEyeball).run(glance({-8, -2}, 1.6));
  sprite(kLeftEyebrow).run(knit_brow(14, {10, -5}, rotate_by(0.4, -14)));
  sprite(kRightEyebrow).run(knit_brow(-14, {-9, -5}, rotate_by(0.4, 14)));
  say_ow(1.2);
  // The eyes and lips need 2.2 seconds and the brows 2.1, so every motion started here is over
  // before the face is reset.
  schedule_once(&Patient_Character::Normal_Expression, 2.5);
}

void Patient_Character::Cry_Expression() {
  // The right eye rolls up a moment before the left.
  const auto roll = [](float lift) { return together(resize(0.1, 1), shift(0.2, {0, lift})); };
  sprite(kLeftEyeball).run(glance({0, 9}, 1.4));
  sprite(kRightEyeball).run(sequence(roll(9), wait(1.6), roll(-9)));
  // The absolute turn to 0 also clears any angle that an overlapping expression left on the brow.
  sprite(kLeftEyebrow).run(knit_brow(-8, {7, -5}, rotate_to(0.5, 0)));
  sprite(kRightEyebrow).run(knit_brow(8, {-7, -1}, rotate_to(0.5, 0)));
  say_ow(1.2);
  schedule_once(&Patient_Character::Normal_Expression, 2.5);
}

void Patient_Character::Hurt_Expression() {
  log_debug("=== Hurt Exp ====");
  // Measures from the stored rest point and not from the current position, so a second hurt soon
  // after the first doesn't sink the part further. at() throws for a part without a rest point, so
  // the look must supply the ears, nose and eyeballs.
  const auto below_rest = [this](BodyPart part, float drop) {
    return rest_points_.at(part) - Point{0, drop};
  };

  // A breath still running would go on writing the head's scale against the squash.
  Face_Layer->stop_actions();
  Face_Layer->run(stretch_head(0.1, look_.hurt_squash));
  for (BodyPart brow : {kLeftEyebrow, kRightEyebrow}) show_brow(brow, kNeutralBrow);
  say_ow(1);
  for (BodyPart ear : {kLeftEar, kRightEar}) {
    sprite(ear).stop_actions();
    sprite(ear).run(ease(back_in_out, move_to(0.2, below_rest(ear, 1))));
  }
  sprite(kNose).run(move_to(0.1, below_rest(kNose, 4)));
  for (BodyPart eyeball : {kLeftEyeball, kRightEyeball}) sprite(eyeball).set_position(below_rest(eyeball, 3));
  sprite(kLeftEyebrow).run(sequence(wait(0.1), there_and_back({5, -4}, 0.5, 0.5, 0.2)));
  sprite(kRightEyebrow).run(sequence(wait(0.1), there_and_back({-5, -4}, 0.5, 0.5, 0.2)));
  // The brows are back after 0.1 + 0.5 + 0.5 + 0.2 = 1.3 seconds. The ears, nose and eyeballs have
  // no way back of their own and depend on this call.
  schedule_once(&Patient_Character::Normal_Expression, 1.4);
}

// Needs no scheduled reset, because each motion undoes itself. The head's tilt is the longest at
// 3.5 seconds, and the lips finish on frame 9, the plain ones.
void Patient_Character::Right_Eye_Expression() {
  log_debug("====== Right Eye Expression ====== ");
  sprite(kBody).run(sway(1));
  sprite(kShirt).run(sway(3));
  Face_Layer->run(tilt(1.5, 5));
  // The tilt only turns and moves the head, so setting the scale here doesn't disturb it.
  if (look_.right_tilt_ends_stretch) Face_Layer->set_scale({1, kHeadAtRest});
  sprite(kLeftEar).run(swing_ear(5, {3, -5}));
  sprite(kRightEar).run(swing_ear(3, {3, -5}));
  sprite(kLeftEyeball).run(wide_eyed_glance({-8, -2.5}, 2));
  sprite(kRightEyeball).run(wide_eyed_glance({-6, -2}, 2));
  sprite(kLeftEyebrow).run(there_and_back({5, 7}, 0.5, 1.5, 1));
  sprite(kRightEyebrow).run(there_and_back({-5, -7}, 0.5, 1.5, 1));
  mumble({13, 12, 9, 10, 5});
}

// The counterpart of Right_Eye_Expression(), but no exact mirror: the shirt keeps still, and the
// head sinks by 1 unit instead of 5.
void Patient_Character::Left_Side_Animation() {
  log_debug("====== Left Eye Expression ====== ");
  sprite(kBody).run(sway(-1));
  Face_Layer->run(tilt(-1.5, 1));
  sprite(kLeftEyeball).run(wide_eyed_glance({8, -2.5}, 1.5));
  sprite(kRightEyeball).run(wide_eyed_glance({4, -2}, 1.5));
  sprite(kLeftEar).run(swing_ear(-5, {-3, -5}));
  sprite(kRightEar).run(swing_ear(5, {-5, 5}));
  sprite(kLeftEyebrow).run(there_and_back({5, -7}, 0.5, 1.5, 1));
  sprite(kRightEyebrow).run(there_and_back({-5, 7}, 0.5, 1.5, 1));
  mumble({13, 12, 9, 13, 10});
}

void Patient_Character::wonder(BodyPart raised_brow, std::initializer_list<BodyPart> rising) {
  show_brow(raised_brow, kRaisedBrow);
  for (BodyPart part : rising) sprite(part).run(glance({0, 3}, 1.6));
  say_ow(1.2);
  // The raised brow is a swapped picture, which no motion undoes. It goes back to neutral at 1.7
  // seconds, ahead of the rest of the face at 2.5.
  schedule_once(&Patient_Character::Yad_Exp_Texture_Change, 1.7);
  schedule_once(&Patient_Character::Normal_Expression, 2.5);
}

// The hold comes on top of 0.2 seconds for opening and 0.8 for closing: a hold of 1.2 makes 2.2.
void Patient_Character::say_ow(Seconds hold) {
  sprite(kLips).run(sequence(play_frames(look_.Lip_Prefix, 0.1, {12, 13}), wait(hold),
                             play_frames(look_.Lip_Prefix, 0.2, {13, 9, 10, 5})));
}

// With five opening frames this takes 0.2 + 0.5 + 1.5 + 0.6 = 2.8 seconds. The closing frames are
// fixed and end on kPlainLips, whichever opening was given.
void Patient_Character::mumble(const std::vector<int>& opening) {
  show_lips(kPlainLips);
  sprite(kLips).run(sequence(wait(0.2), play_frames(look_.Lip_Prefix, 0.1, opening), wait(1.5),
                             play_frames(look_.Lip_Prefix, 0.1, {5, 10, 9, 12, 13, 9})));
}

void Patient_Character::blink_slowly() {
  // Up to frame 10 and back to 1, the open lid: 19 frames of 0.02 make 0.38 seconds.
  play_lids(0.02, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1});
}

// Both lids get the same frames and timing, so the eyes close together.
void Patient_Character::play_lids(Seconds time_per_frame, const std::vector<int>& frames) {
  sprite(kLeftEyelid).run(play_frames(look_.Lid_Prefix + "L_", time_per_frame, frames));
  sprite(kRightEyelid).run(play_frames(look_.Lid_Prefix + "R_", time_per_frame, frames));
}

// Draws the brows toward each other by 5 and down by depth, then back, in 0.7 seconds. A depth of
// 7 moves the left one by {5, -7}.
void Patient_Character::dip_brows(float depth) {
  sprite(kLeftEyebrow).run(there_and_back({5, -depth}, 0.5, 0, 0.2));
  sprite(kRightEyebrow).run(there_and_back({-5, -depth}, 0.5, 0, 0.2));
}

void Patient_Character::show_lips(int number) { sprite(kLips).set_picture(frame(look_.Lip_Prefix, number)); }

// Takes the two eyebrows only: any part other than kLeftEyebrow would get a picture of the right
// one. The left brow with 6 shows Brow_Prefix + "L_6.png".
void Patient_Character::show_brow(BodyPart brow, int number) {
  sprite(brow).set_picture(frame(look_.Brow_Prefix + (brow == kLeftEyebrow ? "L_" : "R_"), number));
}

}  // namespace tandoloop
