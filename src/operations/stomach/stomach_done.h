/*
 * Gives ResultCard the look, sounds and first expression for the stomach patient, then sets the
 * selected character and level_common. The base is constructed first, so its constructor runs
 * before these two values change.
 */
#pragma once

#include "app/sounds.h"
#include "operations/common/result_card.h"

namespace tandoloop {

// The stomach patient's result card.
class Stomach_Done : public ResultCard, public Makers<Stomach_Done> {
 public:
  Stomach_Done()
      : ResultCard({
            .look = looks::stomach_card(),
            .sounds = {"i think my patient is good now .mp3", kCompletionSound},
            .first_move = &Patient_Character::Eye_Animation,
            .happy_after = 0.5,
        }) {
    Which_Character_Is_Select = kStomachPatient;
    level_common = 2;
    play_surgery_music();
  }

 private:
  void finger_moved() override { log_touch("POSX*%3.f,POSY*%3.f"); }
};

}  // namespace tandoloop
