#pragma once

#include <map>

#include "engine/director.h"

namespace engine {

class MenuItem;

// Takes fingers and the back key from the host to the running scene. Points are in pixels of the surface,
// from its top left corner.
class Input {
 public:
  using FingerId = engine::FingerId;

  explicit Input(Director& director) : director_(director) {}

  void set_surface_size(Size size) { surface_ = size; }

  // A finger that goes down while the running scene waits off the screen is not heard until it is lifted,
  // since it meant the scene that shows.
  void touch_began(FingerId id, Point pixel);
  // Moves and ends of a finger that isn't down are ignored.
  void touch_moved(FingerId id, Point pixel);
  void touch_ended(FingerId id, Point pixel);
  // Layers hear an ordinary end; a menu item under the finger does not act.
  void touch_cancelled(FingerId id);
  // For lost focus: cancels every finger that is down.
  void cancel_all_touches();
  void back_key_pressed();

 private:
  struct Finger {
    Point at;
    // The item that took the touch. Only ever compared, since it may be gone by now.
    const MenuItem* item = nullptr;
    // It went down while the running scene waited off the screen.
    bool unheard = false;
  };

  Point to_window(Point pixel) const;
  MenuItem* item_at(Point point) const;
  void tell_layers(void (Layer::*handler)(const Touch&), const Touch& touch);
  void for_each_layer(bool (Layer::*listens)() const, const std::function<void(Layer&)>& tell);

  Director& director_;
  Size surface_{1, 1};
  std::map<FingerId, Finger> fingers_;
};

}  // namespace engine
