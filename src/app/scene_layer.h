#pragma once

#include <string_view>

#include "app/design.h"

namespace tandoloop {

// The shape of every screen and step layer. Its constructor is its set-up. It listens to touches, in its own
// coordinates, and to the back key, which leaves for the level screen.
class SceneLayer : public Layer {
 public:
  // While the layer rests in a container of scale 0, no touch has a place in it, and it hears none.
  void touch_began(const Touch& touch) final;
  void touch_moved(const Touch& touch) final;
  void touch_ended(const Touch& touch) final;
  void back_key_pressed() override;

 protected:
  // Sends the screen view "Tandoloop_" + class_name, or none without a name.
  explicit SceneLayer(std::string_view class_name = {});

  // These find the finger in Touch_Point, and which finger it is in finger_.
  virtual void finger_down() {}
  virtual void finger_moved() {}
  virtual void finger_up() {}

  // Writes Touch_Point's x and y to the debug log.
  void log_touch(const char* format = "(POSX*%2.0f,POSY*%2.0f)") const;
  // Whether Touch_Point lies in a node's box, hidden or not.
  bool touches(const Node* node) const { return node->box().contains(Touch_Point); }

  Point Touch_Point;
  // Where the same finger was before.
  Point previous_touch_point_;
  FingerId finger_ = 0;

 private:
  bool locate(const Touch& touch);
};

// Gives a layer class its two makers.
template <class Self>
struct Makers {
  static std::unique_ptr<Self> create() { return std::make_unique<Self>(); }

  // A new scene that holds one such layer.
  static ScenePtr scene() {
    auto scene = std::make_unique<Scene>();
    scene->add(create());
    return scene;
  }
};

}  // namespace tandoloop
