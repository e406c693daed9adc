#pragma once

#include "app/scene_layer.h"

namespace tandoloop {

// Shows the player where to act: a ring that pulses on a target, and a hand that demonstrates a swipe.
class HintAnimation : public Layer, public Makers<HintAnimation> {
 public:
  HintAnimation();

  // Moves the ring to a point, and shows it there after the delay until it is hidden.
  void RoundHint(Point point, Seconds delay = 0);
  void HideRoundHint();
  // Has the hand glide from one point to the other, `times` times over.
  void OneWayHintAnimation(Seconds delay, Point from, Point to, int times, Seconds each_glide);
  // Hides both the hand and the ring.
  void HideHint();

 private:
  Sprite* hand_;
  Sprite* ring_;
};

}  // namespace tandoloop
