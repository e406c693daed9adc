#pragma once

#include <bitset>

#include "app/scene_layer.h"
#include "engine/progress_bar.h"
#include "operations/common/joystick.h"
#include "operations/liver/organ.h"

namespace tandoloop {

// The liver scan, pushed over the examination: the joystick steers a lens until it has passed over all nine
// sore spots. The scan reports through level_liver_comp, and pops itself.
class Blood_Bacteria1 : public SceneLayer, public Makers<Blood_Bacteria1> {
 public:
  Blood_Bacteria1();

 private:
  void finger_down() override;
  void finger_moved() override { joystick_.steer(Touch_Point); }
  void finger_up() override;

  // Moves the lens by one frame's step, and looks through it.
  void flying();
  void find(int spot);
  void complete();
  void replace_scene();

  liver::PerSpot<Sprite*> spots_;
  Lens lens_;
  Joystick joystick_;
  ProgressBar* progress_;
  std::bitset<liver::kSpotCount> found_;
};

}  // namespace tandoloop
