/*
 * Hands over from one scene to the other on a single clock. tick() moves the clock on, and
 * compose() reads from it which scene to draw and how strongly.
 */
#include "engine/transition.h"

#include <algorithm>
#include <cmath>

namespace engine {

TransitionScene::TransitionScene(Transition transition, ScenePtr outgoing, ScenePtr incoming)
    : transition_(transition), outgoing_(std::move(outgoing)), incoming_(std::move(incoming)) {}

void TransitionScene::tick(Seconds elapsed) {
  elapsed_ += elapsed;
  advance_actions(elapsed);
  outgoing_->advance_actions(elapsed);
  incoming_->tick(elapsed);
}

bool TransitionScene::incoming_due() const {
  return transition_.kind == Transition::Kind::kCrossFade || elapsed_ / transition_.duration >= 0.5;
}

void TransitionScene::compose(Frame& frame, const Transform& to_window, float opacity) const {
  const Transform inside = to_window * to_parent();
  const float progress = std::min(static_cast<float>(elapsed_ / transition_.duration), 1.f);
  if (transition_.kind == Transition::Kind::kCrossFade) {
    outgoing_->compose(frame, inside, opacity);
    // The outgoing scene keeps its full opacity, and the incoming one is laid over it more and
    // more.
    if (revealed_) incoming_->compose(frame, inside, opacity * progress);
    return;
  }

  if (progress < 0.5) {
    outgoing_->compose(frame, inside, opacity);
  } else if (revealed_) {
    incoming_->compose(frame, inside, opacity);
  } else {
    // With neither scene drawn, this pass gives back() below somewhere to put the black.
    frame.passes.push_back({.clip = to_window(box())});
  }
  // Full at the middle, where the scenes change places: progress 0.25 gives 127, 0.5 gives 255 and
  // 1 gives 0.
  const auto darkness = static_cast<std::uint8_t>(255 * (1 - std::abs(2 * progress - 1)));
  frame.passes.back().add({.color = {0, 0, 0}, .opacity = darkness}, Rect::of(size()), inside);
}

}  // namespace engine
