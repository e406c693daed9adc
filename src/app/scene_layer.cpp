/*
 * Gives screens their shared input handling. Each touch is first converted by locate(), which
 * fills the members that the finger_ methods read; a touch without a place in the layer goes no
 * further.
 */
#include "app/scene_layer.h"

#include "app/google_analytics.h"
#include "app/scenes.h"

namespace tandoloop {

SceneLayer::SceneLayer(std::string_view class_name) {
  if (!class_name.empty()) GoogleAnalytics::sendScreen("Tandoloop_" + std::string(class_name));
  set_touch_enabled(true);
  set_back_key_enabled(true);
}

void SceneLayer::touch_began(const Touch& touch) {
  if (locate(touch)) finger_down();
}

void SceneLayer::touch_moved(const Touch& touch) {
  if (locate(touch)) finger_moved();
}

void SceneLayer::touch_ended(const Touch& touch) {
  if (locate(touch)) finger_up();
}

void SceneLayer::back_key_pressed() {
  audio().stop_all_effects();
  // Switched off before the scene is replaced, so that a second press can't ask for another level
  // screen.
  set_back_key_enabled(false);
  director().replace_scene(scenes::level_screen());
}

void SceneLayer::log_touch(const char* format) const { log_debug(format, Touch_Point.x, Touch_Point.y); }

bool SceneLayer::locate(const Touch& touch) {
  const std::optional<Point> at = from_window(touch.at);
  if (!at) return false;
  Touch_Point = *at;
  // Read without a check: this relies on the earlier point having a place in the layer whenever
  // the current one does.
  previous_touch_point_ = *from_window(touch.previous);
  finger_ = touch.finger;
  return true;
}

}  // namespace tandoloop
