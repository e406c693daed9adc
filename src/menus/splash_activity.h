#pragma once

#include "app/scene_layer.h"

namespace tandoloop {

// The first picture, shown for a moment before the title screen.
class SplashActivity : public SceneLayer, public Makers<SplashActivity> {
 public:
  SplashActivity();

  void back_key_pressed() override {}

 private:
  void finger_up() override { log_touch(); }

  void RunMyScene();
};

}  // namespace tandoloop
