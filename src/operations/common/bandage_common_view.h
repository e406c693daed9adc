#pragma once

#include "operations/common/step_layer.h"

namespace tandoloop {

// The closing layer: four stitches and a bandage, and then the current patient's result card.
class Bandage_Common_View : public StepLayer, public Makers<Bandage_Common_View> {
 public:
  Bandage_Common_View();

 private:
  void finger_moved() override;

  void add_needle();
  void pulse_anew();
  void move_needle();
  void put_needle_back();
  void stitch();
  void Tool1_Complete();
  void Tool_Stop();

  void add_bandage();
  void unroll_bandage();
  void Tool2_Complete();

  Sprite* wound_;
  Sprite* needle_in_hand_;
  Sprite* strip_;
  Tool* needle_;
  Tool* bandage_;
  std::size_t stitches_done_ = 0;
  SoundId bandage_sound_ = 0;
};

}  // namespace tandoloop
