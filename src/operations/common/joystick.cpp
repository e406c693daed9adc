#include "operations/common/joystick.h"

#include <cmath>

namespace tandoloop {
namespace {

constexpr int kZ = 50;
constexpr float kSpeed = 5;
// The mask covers four screens, and at full resolution would outweigh a whole room.
constexpr float kMaskScale = 2;

// The pad is a grid of three by three cells. An edge between a corner and a side belongs to the side, and
// one between the middle and a side does too. The middle gives no direction.
Point direction_of(Point offset, float half_cell) {
  const Point sign{std::copysign(1.f, offset.x), std::copysign(1.f, offset.y)};
  const float across = std::abs(offset.x);
  const float up = std::abs(offset.y);
  if (across <= half_cell && up >= half_cell) return {0, sign.y};
  if (up <= half_cell && across >= half_cell) return {sign.x, 0};
  return across > half_cell ? sign : Point{};
}

const char* name_of(float direction, const char* positive, const char* negative) {
  return direction > 0 ? positive : direction < 0 ? negative : "";
}

}  // namespace

Joystick::Joystick(Node& scene, const Setup& setup) : centre_(setup.centre) {
  add_sprite(scene, setup.housing, {.at = setup.centre, .z = kZ, .scale = setup.housing_scale});
  const Sprite* pad =
      add_sprite(scene, "Blood_BTN.png", {.at = setup.centre, .z = kZ, .scale = setup.pad_scale});
  knob_ = add_sprite(scene, "phase4_machine_02.png", {.at = setup.centre, .z = kZ});
  radius_ = pad->size().width / 2 * setup.reach;
}

bool Joystick::grab(Point finger) {
  if (!knob_->box().contains(finger)) return false;
  // A second finger on the knob must not double the hum.
  if (!std::exchange(held_, true)) audio().play("Joystick.m4a", Play::kLooped);
  return true;
}

bool Joystick::steer(Point finger) {
  const Point offset = finger - centre_;
  if (!held_ || std::hypot(offset.x, offset.y) >= radius_) return false;
  knob_->set_position(finger);
  if (const Point direction = direction_of(offset, radius_ / 3); direction != Point{}) {
    log_debug("%s%s", name_of(direction.y, "N", "S"), name_of(direction.x, "E", "W"));
    step_ = direction * kSpeed;
  }
  return true;
}

void Joystick::release() {
  if (std::exchange(held_, false)) audio().stop_all_effects();
  knob_->set_position(centre_);
  step_ = {};
}

Lens::Lens(Node& scene, const std::string& ring_picture, Point at)
    : mask_(add_sprite(scene, "Blood_backgrounds_iphone0 (2).png", {.at = kCentre, .scale = kMaskScale})),
      ring_(add_sprite(scene, ring_picture, {.at = at, .scale = 1.19})) {}

void Lens::move(Point step) {
  const Point place = ring_->position() + step;
  if (!Rect::of(director().design_size()).contains(place)) return;
  ring_->set_position(place);
  mask_->set_position(place);
}

void Lens::glide_to(Point place, Seconds time) {
  ring_->run(move_to(time, place));
  mask_->run(move_to(time, place));
}

}  // namespace tandoloop
