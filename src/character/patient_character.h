#pragma once

#include <map>
#include <vector>

#include "app/design.h"

namespace tandoloop {

enum class BodyPart;
struct Character_Look;

// One look for each scene that shows a patient.
namespace looks {
const Character_Look& stomach_examination();
const Character_Look& stomach_card();
const Character_Look& heart_examination();
const Character_Look& heart_card();
const Character_Look& ear_examination();
const Character_Look& ear_card();
const Character_Look& liver_examination();
const Character_Look& liver_card();
}  // namespace looks

// The patient's face and body. It has no node of its own: its parts are children of the scene, and its
// timers run on the scene, which must hold it for as long as it lives.
class Patient_Character {
 public:
  using Operation = void (Patient_Character::*)();

  // Builds the parts. No timer runs yet.
  Patient_Character(Node& scene, const Character_Look& look);
  Patient_Character(const Patient_Character&) = delete;
  Patient_Character& operator=(const Patient_Character&) = delete;

  // Timers for the operations below. Arming one that is armed keeps its countdown.
  void schedule(Operation operation, Seconds interval) { scene_.timers().every(interval, {this, operation}); }
  void schedule_once(Operation operation, Seconds delay) { scene_.timers().once(delay, {this, operation}); }
  void unschedule(Operation operation) { scene_.timers().cancel({this, operation}); }

  // The two timers that keep every patient alive.
  void start_blinking() { schedule(&Patient_Character::Eye_Animation, 5); }
  void stop_blinking() { unschedule(&Patient_Character::Eye_Animation); }
  void start_idling() { schedule(&Patient_Character::Random_Expression_Call, 6); }
  void stop_idling() { unschedule(&Patient_Character::Random_Expression_Call); }

  // One quick blink.
  void Eye_Animation();
  // The chime of a result card; nothing in an examination.
  void Eye_Close();
  // One breath, now and then with a slow blink.
  void Breath_Animation();
  // Picks an idle expression.
  void Random_Expression_Call();

  void Normal_Expression();
  void Ease_Happy();
  // These three go back to the neutral face by themselves.
  void Sad_Expression();
  void Cry_Expression();
  void Hurt_Expression();
  // So do these two, in which one brow goes up.
  void Yad_Exp_Left();
  void Yad_Exp_Right();
  // The head tilts to one side and comes back.
  void Right_Eye_Expression();
  void Left_Side_Animation();

  // Leans the face toward the finger, which is given in the scene's coordinates.
  void Move_Animation(Point Touch_Point);
  // Lets the face glide back.
  void Stop_Animation();

  // Takes away the tuft over the ear patient's ear.
  void shave();

 private:
  void add_head(const Placement& placement);
  Sprite& sprite(BodyPart part) { return *parts_.at(part); }
  void put_back(BodyPart part) { sprite(part).set_position(rest_points_.at(part)); }

  // Both brows back to neutral, in picture and place.
  void Yad_Exp_Texture_Change();
  void wonder(BodyPart raised_brow, std::initializer_list<BodyPart> rising);
  void say_ow(Seconds hold);
  void mumble(const std::vector<int>& opening);
  void blink_slowly();
  void play_lids(Seconds time_per_frame, const std::vector<int>& frames);
  void dip_brows(float depth);
  void show_lips(int number);
  void show_brow(BodyPart brow, int number);

  Node& scene_;
  const Character_Look& look_;
  Layer* Face_Layer = nullptr;
  std::map<BodyPart, Sprite*> parts_;
  // Where each part of the head was first put.
  std::map<BodyPart, Point> rest_points_;
  // Breaths since the last slow blink, that one included.
  int Blink_Count = 0;
};

}  // namespace tandoloop
