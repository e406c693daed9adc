#pragma once

#include "operations/liver/organ.h"
#include "overlays/hint_animation.h"

namespace tandoloop::liver {

// The rings that one tool shows while it is held: one on each spot that it has yet to treat.
class SpotRings {
 public:
  // The rings start out hidden.
  SpotRings(Node& parent, const PerSpot<Sprite*>& spots) : group_(add_container(parent, /*z=*/100)) {
    for (int spot = 0; spot < kSpotCount; ++spot) {
      rings_[spot] = group_->add(HintAnimation::create());
      rings_[spot]->RoundHint(spots[spot]->position());
    }
    hide();
  }

  void show() { group_->show(); }
  void hide() { group_->hide(); }
  // Takes one spot's ring away for good.
  void retire(int spot) { rings_[spot]->hide(); }

 private:
  Layer* group_;
  PerSpot<HintAnimation*> rings_;
};

}  // namespace tandoloop::liver
