/*
 * Steps a scene's nodes through actions, updates and timers, and draws them as one pass clipped to
 * its box.
 */
#include "engine/scene.h"

#include <algorithm>

namespace engine {

void Scene::tick(Seconds elapsed) {
  advance_actions(elapsed);
  const std::vector<Node*> nodes = tree();
  for (Node* node : nodes) {
    if (still_holds(*node)) node->update();
  }
  run_timers(nodes, elapsed);
}

void Scene::advance_actions(Seconds elapsed) {
  // Frees nodes kept since the last step; until here, pointers to them in that step's lists stay
  // valid.
  removed_.clear();
  for (Node* node : tree()) node->advance(elapsed);
}

void Scene::announce_arrival() {
  for (Node* node : tree()) node->arrived();
}

void Scene::compose(Frame& frame, const Transform& to_window, float opacity) const {
  draw_tree(frame.passes.emplace_back(Pass{.clip = to_window(box()), .opacity = opacity}), to_window);
}

void Scene::run_timers(const std::vector<Node*>& nodes, Seconds elapsed) {
  std::vector<std::pair<Timers::Ticket, Node*>> due;
  for (Node* node : nodes) {
    for (const Timers::Ticket ticket : node->timers().count_down(elapsed)) due.emplace_back(ticket, node);
  }
  // Tickets compare first, so timers fire in arming order across nodes, not node by node.
  std::ranges::sort(due);
  for (const auto& [ticket, node] : due) {
    if (still_holds(*node)) node->timers().fire(ticket);
  }
}

}  // namespace engine
