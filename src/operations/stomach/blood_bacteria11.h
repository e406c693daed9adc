#pragma once

#include "app/scene_layer.h"
#include "operations/common/joystick.h"

namespace tandoloop {

// The stomach scan, pushed over the examination. It decides what the patient has swallowed and hides it in
// the dark; the player steers a lens until it is found.
class Blood_Bacteria11 : public SceneLayer, public Makers<Blood_Bacteria11> {
 public:
  Blood_Bacteria11();

 private:
  void finger_down() override;
  void finger_moved() override;
  void finger_up() override;

  Sprite* hide_object();
  void flying();
  void show_find();
  void replace_Scene();

  // In drawing order: the object lies under the lens's mask.
  Sprite* object_;
  Lens lens_;
  Joystick joystick_;
  // Kept until the finger lifts, so that the ticking starts at most once in a touch.
  SoundId tap_sound_ = 0;
};

}  // namespace tandoloop
