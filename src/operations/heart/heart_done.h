/*
 * Gives ResultCard the look and the one sound that close the heart operation, then starts the
 * surgery music once the base is built.
 */
#pragma once

#include "app/sounds.h"
#include "operations/common/result_card.h"

namespace tandoloop {

// The result card of the heart operation.
class Heart_Done : public ResultCard, public Makers<Heart_Done> {
 public:
  Heart_Done()
      : ResultCard({.class_name = "Heart_Done",
                    .look = looks::heart_card(),
                    .sounds = {"wow the heart surgery was succesful.mp3"},
                    .happy_after = 0.1}) {
    play_surgery_music();
  }
};

}  // namespace tandoloop
