/*
 * Hides a coin or a key at a random place and lets the player find it with a lens. Touches steer
 * the joystick, flying moves the lens by the joystick's step on each frame, and finger_moved
 * checks whether the lens has met the object. coin_set leaves kSearching at the find, which ends
 * both steering and checking. The choice stays in rndmObject, from which the operation takes its
 * picture.
 */
#include "operations/stomach/blood_bacteria11.h"

#include <array>

#include "operations/stomach/swallowed_object.h"

namespace tandoloop {
namespace {

constexpr std::array<Point, 10> kHidingPlaces{{
    {106, 804},
    {270, 920},
    {632, 891},
    {120, 706},
    {200, 680},
    {740, 690},
    {148, 244},
    {150, 190},
    {450, 102},
    {550, 220},
}};

}  // namespace

// hide_object runs before lens_ and joystick_ are built, so it must not use either of them.
Blood_Bacteria11::Blood_Bacteria11()
    : object_(hide_object()),
      lens_(*this, "Blood_Round.png", kCentre),
      joystick_(*this, {.centre = {650, 220},
                        .housing = "Blood_BACKPART.png",
                        .housing_scale = 0.75,
                        .pad_scale = 1.4,
                        .reach = 0.8}) {
  coin_set = kSearching;
  add_sprite(*this, "Blood_backgrounds_ipad.png", {.at = kCentre, .z = -1});
  schedule_every_frame(&Blood_Bacteria11::flying);
  audio().play("let's find out whats wrong.mp3");
}

void Blood_Bacteria11::finger_down() { joystick_.grab(Touch_Point); }

void Blood_Bacteria11::finger_moved() {
  if (joystick_.steer(Touch_Point) && !tap_sound_) {
    tap_sound_ = audio().play("stomach_navigator button tap.mp3", Play::kLooped);
  }
  if (coin_set == kSearching && lens_.box().intersects(object_->box())) show_find();
  log_touch("POSX*%3.f,POSY*%3.f");
}

void Blood_Bacteria11::finger_up() {
  joystick_.release();
  tap_sound_ = 0;
}

Sprite* Blood_Bacteria11::hide_object() {
  rndmObject = random_number() % 2 == 0 ? kCoin : kKey;
  const std::size_t place = random_number() % kHidingPlaces.size();
  log_debug("rndmPos----------- %zu", place + 1);
  return add_sprite(*this, picture_of(rndmObject), {.at = kHidingPlaces[place]});
}

void Blood_Bacteria11::flying() {
  if (coin_set == kSearching && joystick_.steering()) lens_.move(joystick_.step());
}

void Blood_Bacteria11::show_find() {
  log_debug("coing is show");
  coin_set = kObjectFound;
  lens_.glide_to(object_->position(), 0.4);
  schedule_once(&Blood_Bacteria11::replace_Scene, 1.5);
  celebrate(*this, object_->position(), 5000);
  log_debug("Complete");
  // The id is stopped but not cleared, so further moves in the same touch can't start the ticking
  // again.
  audio().stop(tap_sound_);
  check_scale_stomach = true;
}

void Blood_Bacteria11::replace_Scene() {
  joystick_.release();
  director().pop_scene();
  audio().play("drag the light .mp3");
}

}  // namespace tandoloop
