#pragma once

#include "engine/sprite.h"

namespace engine {

// A picture button; any node that holds some is a menu. The topmost item under a new touch takes that
// touch away from the layers, and acts when the finger lifts on it.
class MenuItem : public Sprite {
 public:
  MenuItem(const std::string& picture, std::function<void(MenuItem&)> on_tap)
      : Sprite(picture), on_tap_(std::move(on_tap)) {}

  void set_enabled(bool enabled) { enabled_ = enabled; }

  // Whether the item is enabled, shows, and lies under this window point.
  bool takes(Point point) const {
    for (const Node* node = this; node; node = node->parent()) {
      if (!node->visible()) return false;
    }
    const std::optional<Point> local = from_window(point);
    return enabled_ && local && Rect::of(size()).contains(*local);
  }

  void activate() { on_tap_(*this); }

 private:
  std::function<void(MenuItem&)> on_tap_;
  bool enabled_ = true;
};

}  // namespace engine
