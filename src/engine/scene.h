#pragma once

#include "engine/layer.h"

namespace engine {

// The root of a tree of nodes: what the director shows. Nothing of it is drawn outside its own box.
class Scene : public Layer {
 public:
  // One step of time: all actions, then all updates, then the timers that are due in the order they were
  // armed.
  virtual void tick(Seconds elapsed);
  // One step for the actions alone, as for a scene on its way out.
  void advance_actions(Seconds elapsed);
  // Tells every node that this scene is now the running one.
  void announce_arrival();
  // Adds the scene's passes to a frame.
  virtual void compose(Frame& frame, const Transform& to_window, float opacity) const;

  // Holds a removed node while callbacks that started in it may still be under way.
  void keep_until_next_tick(std::unique_ptr<Node> node) { removed_.push_back(std::move(node)); }
  // Whether a node that was in this scene when the tick or the event began still is.
  bool still_holds(Node& node) { return removed_.empty() || node.scene_above() == this; }

 private:
  void run_timers(const std::vector<Node*>& nodes, Seconds elapsed);

  std::vector<std::unique_ptr<Node>> removed_;
};

using ScenePtr = std::unique_ptr<Scene>;

}  // namespace engine
