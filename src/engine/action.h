#pragma once

#include <memory>
#include <utility>

#include "engine/geometry.h"

namespace engine {

class Node;

// A change to a node that takes time. actions.h has the ready-made ones.
class Action {
 public:
  explicit Action(Seconds duration) : duration_(duration) {}
  virtual ~Action() = default;

  Seconds duration() const { return duration_; }
  bool running() const { return running_; }

  // Begins a run from the node's present state. An action that has stopped may start again.
  void start(Node& target) {
    target_ = &target;
    running_ = true;
    on_start();
  }

  // Shows the action as it is `time` after its start. Under an easing, time may run backwards and past
  // either end.
  virtual void seek(Seconds /*time*/) {}

  // Ends the run where it stands.
  void stop() {
    if (std::exchange(running_, false)) on_stop();
  }

  // Ends the run at its end.
  void finish() {
    seek(duration_);
    stop();
  }

 protected:
  Node& target() const { return *target_; }

  virtual void on_start() {}
  virtual void on_stop() {}

 private:
  Seconds duration_;
  Node* target_ = nullptr;
  bool running_ = false;
};

using ActionPtr = std::unique_ptr<Action>;

}  // namespace engine
