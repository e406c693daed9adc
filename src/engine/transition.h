#pragma once

#include "engine/scene.h"

namespace engine {

// How one scene gives way to the next. The default is a plain cut.
struct Transition {
  enum class Kind { kFade, kCrossFade };

  Kind kind = Kind::kFade;
  Seconds duration = 0;
};

// Out to black and in again.
constexpr Transition fade(Seconds duration) { return {Transition::Kind::kFade, duration}; }
// One picture melts into the other.
constexpr Transition cross_fade(Seconds duration) { return {Transition::Kind::kCrossFade, duration}; }

// The running scene while a transition lasts. It holds no layers, so it takes no input; the outgoing scene
// gets no timers, so it can't ask for another change.
class TransitionScene : public Scene {
 public:
  TransitionScene(Transition transition, ScenePtr outgoing, ScenePtr incoming);

  bool finished() const { return elapsed_ + kClockTolerance >= transition_.duration; }
  const Scene& incoming() const { return *incoming_; }
  ScenePtr take_incoming() { return std::move(incoming_); }
  // Until this is called, the incoming scene is left out where it would show, while its pictures are made
  // ready. Its time runs all the same.
  void reveal_incoming() { revealed_ = true; }
  bool revealed() const { return revealed_; }
  // Whether the incoming scene would show by now, were it revealed.
  bool incoming_due() const;

  void tick(Seconds elapsed) override;
  void compose(Frame& frame, const Transform& to_window, float opacity) const override;

 private:
  Transition transition_;
  ScenePtr outgoing_;
  ScenePtr incoming_;
  Seconds elapsed_ = 0;
  bool revealed_ = false;
};

}  // namespace engine
