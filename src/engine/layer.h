#pragma once

#include <cstdint>

#include "engine/node.h"

namespace engine {

// Tells the fingers that are down at the same time apart.
using FingerId = std::int64_t;

// One finger, in window coordinates.
struct Touch {
  Point at;
  // Where it was at its last event.
  Point previous;
  FingerId finger = 0;
};

// A window-sized node that can listen to touches and the back key. It is placed by its lower left corner,
// and scales and turns about its anchor.
class Layer : public Node {
 public:
  Layer();

  bool touch_enabled() const { return touch_enabled_; }
  void set_touch_enabled(bool enabled) { touch_enabled_ = enabled; }
  bool back_key_enabled() const { return back_key_enabled_; }
  void set_back_key_enabled(bool enabled) { back_key_enabled_ = enabled; }

  // Every listening layer of the running scene gets every touch that no menu item took.
  virtual void touch_began(const Touch& /*touch*/) {}
  virtual void touch_moved(const Touch& /*touch*/) {}
  virtual void touch_ended(const Touch& /*touch*/) {}
  virtual void back_key_pressed() {}

 private:
  Point handle() const override { return {}; }

  bool touch_enabled_ = false;
  bool back_key_enabled_ = false;
};

// A layer of any size, filled with one colour.
class ColorLayer : public Layer {
 public:
  ColorLayer(Color color, int opacity, Size size);

 private:
  void draw(Pass& pass, const Transform& to_window) const override;

  Color color_;
};

}  // namespace engine
