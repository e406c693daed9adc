/*
 * Keeps the tree of nodes, runs their actions and works out where they lie. Children stay sorted
 * by z from adopt() on, and both drawing and tree() rely on that order. Stopping an action only
 * marks it; advance() erases it later, once its loop over the actions is done.
 */
#include "engine/node.h"

#include <algorithm>

#include "engine/scene.h"

namespace engine {

Node::~Node() { stop_actions(); }

void Node::remove() {
  if (!parent_) return;
  // Looked up now, since leave_parent() clears the way up to the scene.
  Scene* scene = scene_above();
  for (Node* node : tree()) node->stop_actions();
  std::unique_ptr<Node> self = leave_parent();
  // Outside a scene nothing else owns the node, so it dies on return.
  if (scene) scene->keep_until_next_tick(std::move(self));
}

Scene* Node::scene_above() { return parent_ ? parent_->scene_above() : dynamic_cast<Scene*>(this); }

Node* Node::child_tagged(int tag) const {
  const auto found = std::ranges::find(children_, tag, &Node::tag_);
  return found == children_.end() ? nullptr : found->get();
}

void Node::set_z(int z) {
  if (Node* parent = parent_) {
    // Leaving and coming back moves the node past its equals even when z is unchanged. The local
    // pointer is needed because leave_parent() clears parent_.
    parent->adopt(leave_parent(), z);
  } else {
    z_ = z;
  }
}

void Node::set_opacity(int opacity) { opacity_ = std::clamp(opacity, 0, 255); }

// The pivot lands on the position, shifted by however far the handle is from it. A layer of 480 by
// 320 at (10, 0) has its handle at (0, 0), so its centre goes to (250, 160).
Transform Node::to_parent() const {
  return Transform::about(pivot(), scale_, rotation_, position_ + (pivot() - handle()));
}

Transform Node::to_window() const { return parent_ ? parent_->to_window() * to_parent() : to_parent(); }

Node::RunId Node::run(ActionPtr action) {
  action->start(*this);
  // Ids count up from 1, which leaves 0 to name none.
  actions_.push_back({std::move(action), ++last_run_});
  return last_run_;
}

void Node::stop(RunId id) {
  const auto running = std::ranges::find(actions_, id, &Running::id);
  if (id != 0 && running != actions_.end()) running->action->stop();
}

// Stopped actions are cleared away by advance(), since one of them may be the caller.
void Node::stop_actions() {
  for (const Running& running : actions_) running.action->stop();
}

void Node::advance(Seconds elapsed) {
  // By index, since a callback may start more actions; those wait for the next tick.
  for (std::size_t i = 0, count = actions_.size(); i < count; ++i) {
    // Refers to the action itself, not its slot, since a callback's run() may move the slots.
    Action& action = *actions_[i].action;
    if (!action.running()) continue;
    const Seconds time = actions_[i].elapsed += elapsed;
    // An action within the tolerance of its end finishes now, not a tick later.
    if (time + kClockTolerance >= action.duration()) {
      action.finish();
    } else {
      action.seek(time);
    }
  }
  std::erase_if(actions_, [](const Running& running) { return !running.action->running(); });
}

void Node::draw_tree(Pass& pass, const Transform& parent_to_window) const {
  if (!visible_ || scale_.x == 0 || scale_.y == 0) return;
  draw_contents(pass, parent_to_window * to_parent());
}

void Node::draw_contents(Pass& pass, const Transform& transform) const {
  // With children at z -1, 0 and 2, the first draws before the node and the others after it.
  auto child = children_.begin();
  for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->draw_tree(pass, transform);
  draw(pass, transform);
  for (; child != children_.end(); ++child) (*child)->draw_tree(pass, transform);
}

std::vector<Node*> Node::tree() {
  std::vector<Node*> nodes;
  collect(nodes);
  return nodes;
}

void Node::adopt(std::unique_ptr<Node> child, int z) {
  child->parent_ = this;
  child->z_ = z;
  // Goes after equals: a new 0 among 0, 0, 1 becomes the third child.
  const auto behind_the_next_z = std::ranges::upper_bound(children_, z, {}, &Node::z_);
  children_.insert(behind_the_next_z, std::move(child));
}

std::unique_ptr<Node> Node::leave_parent() {
  // Needs a parent, which remove() and set_z() check. The caller becomes the sole owner.
  auto& siblings = std::exchange(parent_, nullptr)->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  return self;
}

// Must keep the order of draw_contents(), or Input would pick an item other than the one seen on
// top.
void Node::collect(std::vector<Node*>& nodes) {
  auto child = children_.begin();
  for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->collect(nodes);
  nodes.push_back(this);
  for (; child != children_.end(); ++child) (*child)->collect(nodes);
}

}  // namespace engine
