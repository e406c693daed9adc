#pragma once

#include "character/patient_character.h"
#include "operations/common/step_layer.h"

namespace tandoloop {

// A room with a patient, who watches the finger while it moves and idles while it doesn't.
class Examination : public StepLayer {
 protected:
  using StepLayer::StepLayer;

  void finger_moved() override;
  void finger_up() override;

  // Adds the wall and the chair of the stomach, heart and liver rooms.
  void add_room();
  // Adds the cupboard under the tool shelf.
  void add_lower_shelf(float y, int z);
  // Builds the patient, who starts to blink and to idle. Every room does this once in its set-up.
  void seat_patient(const Character_Look& look);

  // Has the patient answer a tool, and puts the next idle expression off.
  void react(Patient_Character::Operation expression);
  void restart_idling();

  std::optional<Patient_Character> patient_;
};

}  // namespace tandoloop
