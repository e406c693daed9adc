/*
 * Turns finger and key events from the host into calls on the layers and menu items of the
 * director's listening scene. Who gets a finger is settled as it goes down: an item takes it, the
 * layers hear it, or it stays unheard. Its map entry carries that choice through the moves to the
 * lift, where the entry leaves the map before anyone is told.
 */
#include "engine/input.h"

#include "engine/menu_item.h"

namespace engine {

void Input::touch_began(FingerId id, Point pixel) {
  // An id that is still down is ended first, before its entry is overwritten.
  touch_cancelled(id);
  const Point at = to_window(pixel);
  const Finger finger = fingers_[id] = {at, item_at(at), director_.running_scene_waits()};
  if (!finger.item && !finger.unheard) tell_layers(&Layer::touch_began, {at, at, id});
}

void Input::touch_moved(FingerId id, Point pixel) {
  const auto found = fingers_.find(id);
  if (found == fingers_.end()) return;
  Finger& finger = found->second;
  const Point previous = std::exchange(finger.at, to_window(pixel));
  if (!finger.item && !finger.unheard) tell_layers(&Layer::touch_moved, {finger.at, previous, id});
}

void Input::touch_ended(FingerId id, Point pixel) {
  // Taken out first, so that a handler calling cancel_all_touches() doesn't end this finger twice.
  const auto lifted = fingers_.extract(id);
  if (!lifted || lifted.mapped().unheard) return;
  const Finger& finger = lifted.mapped();
  const Point at = to_window(pixel);
  if (!finger.item) {
    tell_layers(&Layer::touch_ended, {at, finger.at, id});
  } else if (MenuItem* item = item_at(at); item == finger.item) {
    // Only the place of the lift counts, so a finger may slide off its item and back.
    item->activate();
  }
}

void Input::touch_cancelled(FingerId id) {
  const auto lifted = fingers_.extract(id);
  if (!lifted || lifted.mapped().item || lifted.mapped().unheard) return;
  tell_layers(&Layer::touch_ended, {lifted.mapped().at, lifted.mapped().at, id});
}

// Takes the first entry afresh each time, since a handler may change the map.
void Input::cancel_all_touches() {
  while (!fingers_.empty()) touch_cancelled(fingers_.begin()->first);
}

void Input::back_key_pressed() { for_each_layer(&Layer::back_key_enabled, &Layer::back_key_pressed); }

// Scales and flips y: with a 960 by 640 surface and a 480 by 320 design, pixel (240, 160) becomes
// (120, 240).
Point Input::to_window(Point pixel) const {
  const Size window = director_.design_size();
  return {pixel.x * (window.width / surface_.width),
          window.height - pixel.y * (window.height / surface_.height)};
}

MenuItem* Input::item_at(Point point) const {
  Scene* scene = director_.listening_scene();
  if (!scene) return nullptr;
  MenuItem* topmost = nullptr;
  // The tree runs back to front, so the last match is the topmost.
  for (Node* node : scene->tree()) {
    if (auto* item = dynamic_cast<MenuItem*>(node); item && item->takes(point)) topmost = item;
  }
  return topmost;
}

void Input::tell_layers(void (Layer::*handler)(const Touch&), const Touch& touch) {
  for_each_layer(&Layer::touch_enabled, [&](Layer& layer) { (layer.*handler)(touch); });
}

void Input::for_each_layer(bool (Layer::*listens)() const, const std::function<void(Layer&)>& tell) {
  Scene* scene = director_.listening_scene();
  if (!scene) return;
  // The list is taken before anyone is told, so a layer that a handler removes is still in it;
  // still_holds() passes over such a layer.
  for (Node* node : scene->tree()) {
    auto* layer = dynamic_cast<Layer*>(node);
    if (layer && (layer->*listens)() && scene->still_holds(*layer)) tell(*layer);
  }
}

}  // namespace engine
