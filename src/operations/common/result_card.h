#pragma once

#include "app/scene_layer.h"
#include "character/patient_character.h"

namespace tandoloop {

// The end of an operation: confetti, the healed patient, and a button back to the level screen.
class ResultCard : public SceneLayer {
 protected:
  struct Setup {
    // For the screen view; none is sent without it.
    std::string_view class_name;
    const Character_Look& look;
    // What is heard as the card opens.
    std::vector<std::string> sounds;
    // What the patient does at once, and when the smile follows.
    Patient_Character::Operation first_move = &Patient_Character::Breath_Animation;
    Seconds happy_after = 1.0;
  };

  explicit ResultCard(const Setup& setup);

 private:
  void finger_down() override;
  void finger_moved() override { log_touch(); }
  void replace_Scene();

  Sprite* done_button_;
  Patient_Character patient_;
};

}  // namespace tandoloop
