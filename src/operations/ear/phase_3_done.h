/*
 * Gives ResultCard the look and the two sounds that close the ear operation; a lifted finger is
 * only logged here.
 */
#pragma once

#include "app/sounds.h"
#include "operations/common/result_card.h"

namespace tandoloop {

// The ear patient's result card.
class Phase_3_Done : public ResultCard, public Makers<Phase_3_Done> {
 public:
  Phase_3_Done()
      : ResultCard({.class_name = "Phase_3_Done",
                    .look = looks::ear_card(),
                    .sounds = {kCompletionSound, "aha everything is perfect now .mp3"}}) {}

 private:
  void finger_up() override { log_touch(); }
};

}  // namespace tandoloop
