#pragma once

#include "app/sounds.h"
#include "operations/common/result_card.h"

namespace tandoloop {

// The result card of the liver operation.
class phase4_Done : public ResultCard, public Makers<phase4_Done> {
 public:
  phase4_Done()
      : ResultCard({
            .class_name = "phase4_Done",
            .look = looks::liver_card(),
            .sounds = {"wow the surgery is over .mp3", kCompletionSound},
        }) {
    play_surgery_music();
  }
};

}  // namespace tandoloop
