#include "character/patient_character.h"

namespace tandoloop {

struct Character_Look {};

namespace looks {
const Character_Look kNone;
const Character_Look& stomach_examination() { return kNone; }
const Character_Look& stomach_card() { return kNone; }
const Character_Look& heart_examination() { return kNone; }
const Character_Look& heart_card() { return kNone; }
const Character_Look& ear_examination() { return kNone; }
const Character_Look& ear_card() { return kNone; }
const Character_Look& liver_examination() { return kNone; }
const Character_Look& liver_card() { return kNone; }
}  // namespace looks

Patient_Character::Patient_Character(Node& scene, const Character_Look&) : scene_(scene) {}
void Patient_Character::Eye_Animation() {}
void Patient_Character::Eye_Close() {}
void Patient_Character::Breath_Animation() {}
void Patient_Character::Random_Expression_Call() {}
void Patient_Character::Normal_Expression() {}
void Patient_Character::Ease_Happy() {}
void Patient_Character::Sad_Expression() {}
void Patient_Character::Cry_Expression() {}
void Patient_Character::Hurt_Expression() {}
void Patient_Character::Move_Animation(Point) {}
void Patient_Character::Stop_Animation() {}
void Patient_Character::shave() {}

}  // namespace tandoloop
