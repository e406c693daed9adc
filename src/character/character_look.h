#pragma once

#include <map>
#include <string>
#include <vector>

#include "character/patient_character.h"

namespace tandoloop {

// Left and right are the screen's.
enum class BodyPart {
  kBody,
  kShirt,
  kPants,
  // The layer that holds all the parts below.
  kHead,
  kFace,
  kNose,
  kLips,
  kHair,
  kHairTuft,
  kSpareHair,
  kLeftSideHair,
  kRightSideHair,
  kLeftFlower,
  kRightFlower,
  kLeftEar,
  kRightEar,
  kLeftEyeWhite,
  kRightEyeWhite,
  kLeftEyeball,
  kRightEyeball,
  kLeftEyelid,
  kRightEyelid,
  kLeftEyebrow,
  kRightEyebrow,
};

// The vertical scale at which the head rests. Its pictures are drawn taller to make up for it.
inline constexpr float kHeadAtRest = 0.8f;

// Everything in which one scene's patient differs from another's.
struct Character_Look {
  struct Piece {
    BodyPart part;
    std::string picture;
    Placement placement;
  };

  // The vertical scales to which a piece of the figure goes in a breath, a second for each.
  struct Breath {
    BodyPart part;
    float first;
    float second;
  };

  // Children of the scene, the head among them, in the order in which they are added.
  std::vector<Piece> figure;
  // Children of the head, likewise. Each one's place is its rest point.
  std::vector<Piece> head;
  // The head turns and stretches about the middle of its lower edge, so its size matters.
  Size head_size = kDesignSize;
  bool brows_mirrored = false;

  // The expressions' pictures: these, "L_" or "R_" for one of a pair, and a frame number.
  std::string Lip_Prefix;
  std::string Brow_Prefix;
  std::string Lid_Prefix;
  int neutral_lips = 9;
  std::vector<int> blink_frames;
  Seconds blink_frame_time = 0.02;

  std::vector<Breath> breath;
  // Where a breath moves the head's anchor to, if it does.
  std::optional<Point> breathing_anchor;
  // The head's peak in the breath that comes with the neutral face, if there is one.
  std::optional<float> sigh;
  float hurt_squash = kHeadAtRest;
  bool right_tilt_ends_stretch = false;

  // Parts that keep still while the rest of the face follows the finger.
  std::vector<BodyPart> fixed_parts;
  // Parts that settle beside their rest point when the finger lifts.
  std::map<BodyPart, Point> settling_points;
  bool blinks_after_touch = false;

  bool on_result_card = false;
  // What the patient does when left alone, all equally likely. Null is to do nothing.
  std::vector<Patient_Character::Operation> idle_draws;
};

}  // namespace tandoloop
