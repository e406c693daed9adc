#pragma once

#include <memory>
#include <vector>

#include "engine/action.h"
#include "engine/frame.h"
#include "engine/timers.h"

namespace engine {

class Scene;

// One element of a scene's tree. A parent owns its children; everyone else holds plain pointers.
// A child's coordinates start at its parent's lower left corner.
class Node {
 public:
  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  // Takes a child. Children draw by rising z, then in order of arrival; negative z draws behind the parent.
  template <class Child>
  Child* add(std::unique_ptr<Child> child, int z = 0) {
    Child* added = child.get();
    adopt(std::move(child), z);
    return added;
  }
  // Leaves the tree and stops. The node lives until the next tick, so it may remove itself in a callback.
  void remove();
  Node* parent() const { return parent_; }
  // The scene at the root of this node's tree, or null.
  Scene* scene_above();
  // The first child with this tag, or null.
  Node* child_tagged(int tag) const;
  int tag() const { return tag_; }
  void set_tag(int tag) { tag_ = tag; }
  int z() const { return z_; }
  // Puts the node in front of its siblings of that z.
  void set_z(int z);

  // Where the anchor lies in the parent.
  Point position() const { return position_; }
  void set_position(Point position) { position_ = position; }
  // The point that the node scales and turns about, from (0, 0) lower left to (1, 1) upper right.
  Point anchor() const { return anchor_; }
  void set_anchor(Point anchor) { anchor_ = anchor; }
  Scale scale() const { return scale_; }
  void set_scale(Scale scale) { scale_ = scale; }
  float rotation() const { return rotation_; }
  void set_rotation(float degrees) { rotation_ = degrees; }
  Size size() const { return size_; }

  // A hidden node hides its children too.
  bool visible() const { return visible_; }
  void set_visible(bool visible) { visible_ = visible; }
  void show() { visible_ = true; }
  void hide() { visible_ = false; }
  // From 0 to 255. It is not passed on to children.
  int opacity() const { return opacity_; }
  void set_opacity(int opacity);

  // The upright box around the node in its parent's coordinates, hidden or not.
  Rect box() const { return to_parent()(Rect::of(size_)); }
  // The map from this node's coordinates into its parent's.
  Transform to_parent() const;
  // The map from this node's coordinates into the window's.
  Transform to_window() const;
  // A window point in this node's coordinates; none while the node or an ancestor has scale zero.
  std::optional<Point> from_window(Point point) const { return to_window().invert(point); }

  // Names one action that run() started, so that it alone can be stopped. 0 names none.
  using RunId = unsigned long;

  // Starts an action beside those that are running. Actions move on while the node's scene shows.
  RunId run(ActionPtr action);
  // Stops the action of that name, if it still runs on this node.
  void stop(RunId id);
  void stop_actions();

  // Timers count while the node's scene shows. These arm member functions of the node itself.
  template <class Self>
  void schedule(void (Self::*method)(), Seconds interval) {
    timers_.every(interval, {static_cast<Self*>(this), method});
  }
  template <class Self>
  void schedule_every_frame(void (Self::*method)()) {
    schedule(method, 0);
  }
  template <class Self>
  void schedule_once(void (Self::*method)(), Seconds delay) {
    timers_.once(delay, {static_cast<Self*>(this), method});
  }
  template <class Self>
  void unschedule(void (Self::*method)()) {
    timers_.cancel({static_cast<Self*>(this), method});
  }
  // For the callbacks of other objects, which must live as long as the node.
  Timers& timers() { return timers_; }

  // Adds the quads of this node and its children to a pass.
  void draw_tree(Pass& pass, const Transform& parent_to_window) const;
  // The same, whether the node itself is hidden or shrunk to nothing or not, as placed by `to_window`.
  void draw_contents(Pass& pass, const Transform& to_window) const;
  // This node and all below it, hidden or not, back to front.
  std::vector<Node*> tree();

 protected:
  void set_size(Size size) { size_ = size; }

  // Adds the node's own quads.
  virtual void draw(Pass& /*pass*/, const Transform& /*to_window*/) const {}
  // Moves the node's actions on. A node with a motion of its own adds it here.
  virtual void advance(Seconds elapsed);
  // Called every tick, after the actions and before the timers.
  virtual void update() {}
  // Called when the node's scene becomes the running one, after any transition.
  virtual void arrived() {}
  // The point of the node that lies on its position, while it is neither scaled nor turned.
  virtual Point handle() const { return pivot(); }

 private:
  friend class Scene;

  struct Running {
    ActionPtr action;
    RunId id;
    Seconds elapsed = 0;
  };

  Point pivot() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
  void adopt(std::unique_ptr<Node> child, int z);
  std::unique_ptr<Node> leave_parent();
  void collect(std::vector<Node*>& nodes);

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<Running> actions_;
  Timers timers_;
  Point position_;
  Point anchor_{0.5, 0.5};
  Scale scale_;
  Size size_;
  float rotation_ = 0;
  int z_ = 0;
  int tag_ = -1;
  int opacity_ = 255;
  RunId last_run_ = 0;
  bool visible_ = true;
};

}  // namespace engine
