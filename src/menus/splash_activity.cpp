/*
 * Shows one picture with the Java side's more button hidden, and gives way to the title scene
 * after 0.2 seconds.
 */
#include "menus/splash_activity.h"

#include "app/demo_class.h"
#include "app/scenes.h"

namespace tandoloop {

SplashActivity::SplashActivity() {
  demoClass::QIRPromotion_HideMoreButton();
  add_sprite(*this, "Splash_ipad_Potrait@Normal.png", {.at = kCentre});
  schedule_once(&SplashActivity::RunMyScene, 0.2);
}

void SplashActivity::RunMyScene() { director().replace_scene(scenes::title()); }

}  // namespace tandoloop
