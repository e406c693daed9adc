/*
 * Keeps the closing layer built but at scale 0 until Scene_Replace swaps it with the content.
 */
#include "operations/common/operation_layer.h"

#include "operations/common/bandage_common_view.h"

namespace tandoloop {

OperationLayer::OperationLayer(const Setup& setup)
    : StepLayer(setup), closing_container_(add_container(*this, /*z=*/-1, /*scale=*/0)) {
  closing_container_->add(Bandage_Common_View::create(), 50);
}

void OperationLayer::Scene_Replace() {
  audio().play("time to stitch the scar precisly .mp3");
  content_->run(scale_to(0.7, 0));
  // Set before the wait, so the enlarged layer already lies behind the shrinking content.
  closing_container_->set_scale(2.5);
  closing_container_->run(sequence(wait(0.4), scale_to(0.7, 1)));
}

}  // namespace tandoloop
