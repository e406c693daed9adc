// The eight looks. A result card's patient is the examination's, dressed to go home.
#include <algorithm>

#include "character/character_look.h"

namespace tandoloop {
namespace {

using enum BodyPart;
using Patient = Patient_Character;

// Heart and liver heads use this as the size of Face_Layer. add_head anchors that layer at {0.5,
// 0}, so another width would shift the point about which the head is scaled, although nothing of
// the layer itself is seen.
constexpr Size kSmallHead{385, 322};
// The heart and liver brows are placed by this point instead of the default anchor, so their
// coordinates hold only together with it.
constexpr Point kBrowAnchor{0.41, 0.74};

constexpr Patient::Operation kNeutral = &Patient::Normal_Expression;
constexpr Patient::Operation kHappy = &Patient::Ease_Happy;
// An idle draw that does nothing. Random_Expression_Call tests the drawn pointer and schedules
// nothing when it is null.
constexpr Patient::Operation kNothing = nullptr;

// One entry is drawn by random number modulo the list's size, so a repeated entry is a weight:
// Right_Eye_Expression stands here twice and comes up about 2 times in 8. The list must never be
// empty, or the modulo would divide by zero. In an examination each draw first cancels
// Breath_Animation, so a breath follows only when it is itself drawn.
std::vector<Patient::Operation> examination_draws() {
  return {&Patient::Breath_Animation,     &Patient::Right_Eye_Expression, &Patient::Left_Side_Animation,
          &Patient::Right_Eye_Expression, &Patient::Hurt_Expression,      &Patient::Cry_Expression,
          &Patient::Yad_Exp_Left,         &Patient::Yad_Exp_Right};
}

// The examinations differ only in the head's first number: 0.82 for heart and stomach, 0.802 for
// ear and liver. Its second is kHeadAtRest, the vertical scale that add_head gives the head at the
// start; a different value here would not match that pose.
std::vector<Character_Look::Breath> examination_breath(float head_peak) {
  return {{kBody, 1.02, 1}, {kShirt, 1.02, 1}, {kHead, head_peak, kHeadAtRest}};
}

// Goes with the phase1 lids. The list closes on 1, the picture the lids are built with, because
// animate() leaves its last picture on the sprite. Without that 1 the lids would stay on picture
// 10.
std::vector<int> short_blink() { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1}; }
// Goes with the phase4 lids. It has 15 entries against 11, so at the same time per frame it lasts
// longer, and it too must close on 1.
std::vector<int> long_blink() { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 15, 14, 16, 1}; }

// Changes a head piece's picture and position but keeps its z, scale and anchor. The part must
// already be in look.head, because the result of the search is used without a check. Parts of the
// figure, such as kShirt, cannot be changed this way.
void replace(Character_Look& look, BodyPart part, const std::string& picture, Point at) {
  Character_Look::Piece& piece = *std::ranges::find(look.head, part, &Character_Look::Piece::part);
  piece.picture = picture;
  piece.placement.at = at;
}

Character_Look heart_patient() {
  // The constructor walks figure first and head second. The figure must hold a kHead entry, since
  // that creates the Face_Layer to which every head piece is added; only its placement is read,
  // not its picture. The head must hold both eyebrows, because the constructor looks them up to
  // set their mirroring. Here z puts the ears at -1, the face at 1, then eye whites at 8, eyeballs
  // at 9 and lids at 10.
  return {
      .figure = {{kBody, "Character_Body_Common.png", {{385, 285}, 0}},
                 {kHead, "", {{15, 375}, 4}},
                 {kShirt, "Heart_View_Opration_Cloths.png", {{390, 410}, 4}}},
      .head = {{kFace, "phase1_char1_face.png", {{369, 413}, 1}},
               {kHair, "phase1_Hair_2_1.png", {{375, 471}, 11}},
               {kNose, "phase1_char1_nose.png", {{377, 341}, 11}},
               {kLips, "phase1_char1_lips_9.png", {{374, 294}, 11}},
               {kLeftEar, "phase1_char1_ear_L.png", {{233, 370}, -1}},
               {kRightEar, "phase1_char1_ear_R.png", {{509, 370}, -1}},
               {kLeftEyeWhite, "phase1_char1_white_part_L.png", {{309, 395}, 8}},
               {kRightEyeWhite, "phase1_char1_white_part_R.png", {{436, 395}, 8}},
               {kLeftEyeball, "phase1_char1_eyeball_L.png", {{308, 390}, 9}},
               {kRightEyeball, "phase1_char1_eyeball_R.png", {{440, 390}, 9}},
               {kLeftEyelid, "phase1_eye_ani_L_1.png", {{307, 406}, 10}},
               {kRightEyelid, "phase1_eye_ani_R_1.png", {{437, 406}, 10}},
               {kLeftEyebrow, "phase1_char1_eyebrow_L_5.png", {{300, 460}, 10, 1, kBrowAnchor}},
               {kRightEyebrow, "phase1_char1_eyebrow_R_5.png", {{435, 460}, 10, 1, kBrowAnchor}}},
      .head_size = kSmallHead,
      .Lip_Prefix = "phase1_char1_lips_",
      .Brow_Prefix = "phase1_char1_eyebrow_",
      .Lid_Prefix = "phase1_eye_ani_",
      .blink_frames = short_blink(),
      .breath = examination_breath(0.82),
      .sigh = 0.82,
      .hurt_squash = 0.785,
      .blinks_after_touch = true,
      .idle_draws = examination_draws(),
  };
}

// Starts from a fresh copy of the examination's look, so changes here never reach the examination,
// while a change in heart_patient() reaches this card unless it is overridden below.
Character_Look healed_heart_patient() {
  Character_Look look = heart_patient();
  // The whole figure is replaced, so the head has to be listed again; here it sits 20 lower, at
  // 355 instead of 375. kPants exists only in the cards' figures, which is why the breath list is
  // replaced as well.
  look.figure = {{kBody, "Done_Body.png", {{385, 285}, 0}},
                 {kPants, "char_1_pent.png", {{385, 118}, 0}},
                 {kShirt, "char_1_shirt.png", {{388, 403}, 0}},
                 {kHead, "", {{15, 355}, 4}}};
  // The lips move up by one, from 294 to 295, and keep their z of 11.
  replace(look, kLips, "phase1_char1_lips_14.png", {374, 295});
  look.neutral_lips = 16;
  look.blink_frame_time = 0.03;
  look.breath = {{kBody, 1, 1.022}, {kShirt, 1, 1.032}, {kPants, 1, 1.035}, {kHead, 0.82, kHeadAtRest}};
  look.breathing_anchor = {0.5, 0.3};
  // Makes Eye_Close play the completion sound, and makes Random_Expression_Call leave the
  // breathing timer running when it draws.
  look.on_result_card = true;
  // Neutral and happy are equally likely, two entries each out of four, and every draw leads to a
  // face.
  look.idle_draws = {kNeutral, kNeutral, kHappy, kHappy};
  return look;
}

// She has no expressions of her own, and borrows the liver patient's.
Character_Look stomach_patient() {
  // The pieces are built from phase3 pictures, while the three prefixes name phase4 ones. After a
  // touch, Stop_Animation glides the parts in settling_points to those places instead of back to
  // where they were built: the left brow starts at (315, 846) and comes to rest at (311, 855).
  return {
      .figure = {{kHead, "", {{10, 50}, 4}},
                 {kBody, "Character_Body_Common.png", {{390, 280}, 3}},
                 {kShirt, "Stomach_View_Opration_Cloths.png", {{395, 405}, 3}}},
      .head = {{kSpareHair, "phase3_Hair_3_2.png", {.at = {382, 667}, .scale = {1, 1.4}, .hidden = true}},
               {kLeftEar, "phase3_char1_ear_L.png", {{245, 765}}},
               {kRightEar, "phase3_char1_ear_R.png", {{525, 765}}},
               {kFace, "phase3_char1_face.png", {{385, 812}}},
               {kLeftEyeWhite, "phase3_char1_white_part_L.png", {{314, 791}}},
               {kRightEyeWhite, "phase3_char1_white_part_R.png", {{456, 791}}},
               {kLeftEyeball, "phase3_char1_eyeball_L.png", {{315, 782}}},
               {kRightEyeball, "phase3_char1_eyeball_R.png", {{455, 782}}},
               {kLeftEyelid, "phase3_eye_ani_L_1.png", {{317, 796}}},
               {kRightEyelid, "phase3_eye_ani_R_1.png", {{453, 799}}},
               {kNose, "phase3_char1_nose.png", {{385, 746}}},
               {kLips, "phase3_char1_lips_9.png", {{384, 690}}},
               {kLeftEyebrow, "phase3_char1_eyebrow_L_1.png", {{315, 846}}},
               {kRightEyebrow, "phase3_char1_eyebrow_R_1.png", {{458, 846}}},
               {kHair, "phase3_Hair_3_1.png", {{391, 845}}}},
      .Lip_Prefix = "phase4_char1_lips_",
      .Brow_Prefix = "phase4_char1_eyebrow_",
      .Lid_Prefix = "phase4_eye_ani_",
      .blink_frames = long_blink(),
      .breath = examination_breath(0.82),
      .sigh = 0.82,
      .right_tilt_ends_stretch = true,
      .settling_points = {{kSpareHair, {384, 667}},
                          {kLeftEyebrow, {311, 855}},
                          {kRightEyebrow, {458, 855}},
                          {kLips, {384, 694}}},
      .idle_draws = examination_draws(),
  };
}

Character_Look healed_stomach_patient() {
  Character_Look look = stomach_patient();
  look.figure = {{kHead, "", {{10, 30}, 4}},
                 {kBody, "Done_Body.png", {{390, 270}, 2}},
                 {kShirt, "char_4_shirt.png", {{383, 412}, 3}},
                 {kPants, "char_4_pent.png", {{388, 100}, 2}}};
  // Same picture, set 4 higher than in the examination. This also becomes the rest point from
  // which Move_Animation leans: with the finger 100 to the right at the same height, the eyeball
  // goes from (315, 786) to (316.5, 791), a share of 0.015 plus a lift of 5.
  replace(look, kLeftEyeball, "phase3_char1_eyeball_L.png", {315, 786});
  replace(look, kRightEyeball, "phase3_char1_eyeball_R.png", {455, 786});
  // This is already the lips' settling point, inherited from the examination, so they return to
  // the same place after a touch.
  replace(look, kLips, "phase3_char1_lips_7.png", {384, 694});
  look.neutral_lips = 15;
  look.breath = {{kBody, 1, 1.022}, {kShirt, 1, 1.032}, {kPants, 1, 1.032}, {kHead, 0.81, kHeadAtRest}};
  look.on_result_card = true;
  // Half of the eight draws do nothing; happy and neutral get a quarter each.
  look.idle_draws = {kHappy, kNeutral, kHappy, kNeutral, kNothing, kNothing, kNothing, kNothing};
  return look;
}

// He has the heart patient's face, under other hair and brows.
Character_Look ear_patient() {
  // No piece here gives a z, so all share the default and are added in list order, with the tuft
  // last. Only this head has a kHairTuft, which shave() hides; it changes one patient's sprite and
  // not the look, so a newly built patient has the tuft again.
  return {
      .figure = {{kBody, "Character_Body_Common.png", {{380, 285}}},
                 {kHead, "", {{0, 75}}},
                 {kShirt, "Heart_View_Opration_Cloths.png", {{386, 399}}}},
      .head = {{kLeftEar, "phase1_char1_ear_L.png", {{255, 760}}},
               {kRightEar, "phase1_char1_ear_R.png", {{510, 750}}},
               {kFace, "phase1_char1_face.png", {{379, 799}}},
               {kLeftEyeWhite, "phase1_char1_white_part_L.png", {{316, 780}}},
               {kRightEyeWhite, "phase1_char1_white_part_R.png", {{448, 780}}},
               {kLeftEyeball, "phase1_char1_eyeball_L.png", {{317, 777}}},
               {kRightEyeball, "phase1_char1_eyeball_R.png", {{449, 777}}},
               {kLeftEyelid, "phase1_eye_ani_L_1.png", {{315, 790}}},
               {kRightEyelid, "phase1_eye_ani_R_1.png", {{447, 791}}},
               {kNose, "phase1_char1_nose.png", {{388, 731}}},
               {kLips, "phase1_char1_lips_9.png", {{386, 681}}},
               {kLeftEyebrow, "orange_phase1_char1_eyebrow_L_1.png", {{317, 840}}},
               {kRightEyebrow, "orange_phase1_char1_eyebrow_R_1.png", {{449, 840}}},
               {kHair, "phase1_Hair_1.png", {{388, 877}}},
               {kHairTuft, "hair_cut_part.png", {{387, 876}}}},
      .Lip_Prefix = "phase1_char1_lips_",
      .Brow_Prefix = "orange_phase1_char1_eyebrow_",
      .Lid_Prefix = "phase1_eye_ani_",
      .blink_frames = short_blink(),
      .breath = examination_breath(0.802),
      .sigh = 0.802,
      .hurt_squash = 0.795,
      .settling_points = {{kLeftEyebrow, {317, 845}}, {kRightEyebrow, {449, 845}}},
      .blinks_after_touch = true,
      .idle_draws = examination_draws(),
  };
}

Character_Look healed_ear_patient() {
  Character_Look look = ear_patient();
  look.figure = {{kBody, "Done_Body.png", {{380, 285}}},
                 {kPants, "char_2_pent.png", {{378, 115}}},
                 {kShirt, "char_2_shirt.png", {{366, 412}}},
                 {kHead, "", {{0, 60}}}};
  replace(look, kLips, "phase1_char1_lips_15.png", {386, 681});
  look.neutral_lips = 15;
  look.breath = {{kBody, 1, 1.03}, {kShirt, 1, 1.026}, {kPants, 1, 1.03}, {kHead, 0.802, kHeadAtRest}};
  // The sigh is optional, and this is the only card that clears it; the other three keep their
  // examination's value.
  look.sigh.reset();
  look.on_result_card = true;
  look.idle_draws = {kHappy, kNeutral, kNeutral};
  return look;
}

Character_Look liver_patient() {
  // The eye whites and lids are in fixed_parts, so Move_Animation and Stop_Animation both skip
  // them, and only the eyeballs and brows of the eye area lean toward the finger.
  return {
      .figure = {{kBody, "Character_Body_Common.png", {{384, 285}, 0}},
                 {kHead, "", {{16, 375}, 2}},
                 {kShirt, "phase4_Opration_Cloths_4.png", {{386, 405}, 4}}},
      .head = {{kFace, "phase4_char1_face.png", {{369, 413}, 1}},
               {kHair, "phase4_char1_hair.png", {{360, 523}, 8}},
               {kLeftSideHair, "phase4_left_hair.png", {{185, 357}, -2}},
               {kRightSideHair, "phase4_right_hair.png", {{548, 357}, -2}},
               {kLeftFlower, "phase4_left_flower.png", {{208, 437}, 8}},
               {kRightFlower, "phase4_right_flower.png", {{520, 437}, 8}},
               {kNose, "phase4_char1_nose.png", {{369, 354}, 9}},
               {kLips, "phase4_char1_lips_14.png", {{368, 294}, 9}},
               {kLeftEar, "phase4_char1_ear_L.png", {{222, 383}, -1}},
               {kRightEar, "phase4_char1_ear_R.png", {{517, 383}, -1}},
               {kLeftEyeWhite, "phase4_char1_white_part_L.png", {{298, 401}, 5}},
               {kRightEyeWhite, "phase4_char1_white_part_R.png", {{439, 401}, 5}},
               {kLeftEyeball, "phase4_char1_eyeball_L.png", {{294, 396}, 6}},
               {kRightEyeball, "phase4_char1_eyeball_R.png", {{442, 396}, 6}},
               {kLeftEyelid, "phase4_eye_ani_L_1.png", {{298, 411}, 7}},
               {kRightEyelid, "phase4_eye_ani_R_1.png", {{439, 411}, 7}},
               {kLeftEyebrow, "phase4_char1_eyebrow_L_5.png", {{295, 470}, 7, 1, kBrowAnchor}},
               {kRightEyebrow, "phase4_char1_eyebrow_R_5.png", {{438, 470}, 7, 1, kBrowAnchor}}},
      .head_size = kSmallHead,
      .Lip_Prefix = "phase4_char1_lips_",
      .Brow_Prefix = "phase4_char1_eyebrow_",
      .Lid_Prefix = "phase4_eye_ani_",
      .blink_frames = long_blink(),
      .breath = examination_breath(0.802),
      .sigh = 0.802,
      .hurt_squash = 0.795,
      .fixed_parts = {kLeftEyeWhite, kRightEyeWhite, kLeftEyelid, kRightEyelid},
      .idle_draws = examination_draws(),
  };
}

Character_Look healed_liver_patient() {
  Character_Look look = liver_patient();
  look.figure = {{kBody, "Done_Body.png", {{384, 285}, 0}},
                 {kPants, "char_3_pent.png", {{384, 110}, 0}},
                 {kHead, "", {{16, 375}, 2}},
                 {kShirt, "char_3_shirt.png", {{380, 410}, 4}}};
  replace(look, kLeftEyeball, "phase4_char1_eyeball_L.png", {294, 400});
  replace(look, kRightEyeball, "phase4_char1_eyeball_R.png", {442, 400});
  replace(look, kLips, "phase4_char1_lips_14.png", {368, 297});
  // The constructor flips both brow sprites when this is set. No other look sets it.
  look.brows_mirrored = true;
  look.neutral_lips = 16;
  look.breath = {{kBody, 1, 1.02}, {kShirt, 1.01, 1.034}, {kPants, 1.1, 1.03}, {kHead, 0.802, kHeadAtRest}};
  look.on_result_card = true;
  look.idle_draws = {kNeutral, kHappy, kNeutral, kHappy, kNothing, kNothing, kNothing, kNothing};
  return look;
}

// The maker is a template argument, so each one gets its own static look, built on the first call
// and kept until the program ends. That lifetime matters: Patient_Character stores a reference to
// its look, not a copy, and reads it at every draw and touch.
template <Character_Look (*make)()>
const Character_Look& made_once() {
  static const Character_Look look = make();
  return look;
}

}  // namespace

namespace looks {
// Every call returns the same const object, so patients built from one look share it and must keep
// their own state in themselves.
const Character_Look& stomach_examination() { return made_once<stomach_patient>(); }
const Character_Look& stomach_card() { return made_once<healed_stomach_patient>(); }
const Character_Look& heart_examination() { return made_once<heart_patient>(); }
const Character_Look& heart_card() { return made_once<healed_heart_patient>(); }
const Character_Look& ear_examination() { return made_once<ear_patient>(); }
const Character_Look& ear_card() { return made_once<healed_ear_patient>(); }
const Character_Look& liver_examination() { return made_once<liver_patient>(); }
const Character_Look& liver_card() { return made_once<healed_liver_patient>(); }
}  // namespace looks

}  // namespace tandoloop
