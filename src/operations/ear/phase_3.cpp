/*
 * Lays out the ear examination and describes its four tools as data: what follows the finger, what
 * must be met, where the tool goes home to and which method a hit calls. The constructor offers
 * only the shaver. The other three start at opacity kWaiting, and the step methods offer them in
 * turn as the tool before is done.
 */
#include "operations/ear/phase_3.h"

namespace tandoloop {

phase_3::phase_3()
    : Examination({.class_name = "phase_3",
                   .first_card = "Ear1_1.png",
                   .bubble_at = {632, 871},
                   .bubble_z = 49,
                   .hint_z = 100,
                   .settings_z = 500,
                   // In this room a card is there at once.
                   .habits = {.card_grows_in = 0, .settings_hide_at_pick = true}}) {
  Which_Character_Is_Select = kEarPatient;
  published_hint_.set(hint_);
  bubble_->set_rotation(0);

  furnish();
  // Must be made before the tools: add_torch takes this pointer as its target, and add_endoscope
  // lets the same box follow the finger.
  torch_target_ = add_hidden_box({124, 682}, 0.5);
  shaver_ = add_shaver();
  torch_ = add_torch();
  dropper_ = add_dropper();
  endoscope_ = add_endoscope();
  ear_drop_ = sprite("phase_3_diguan_03.png", {.at = {240, 720}, .z = 3, .hidden = true});
  shaver_->offer(tray_pulse());

  if (isSoundOn) audio().play("aww i know this patient has some problem in the ear.mp3");
  // finger_down cancels this timer when the shaver is touched, so the reminder is for a player who
  // has not reached for it within four seconds.
  schedule_once(&phase_3::sound_delay, 4.0);
}

void phase_3::furnish() {
  sprite("phase_3_bg.png", {.at = kCentre, .scale = {1, 1.25}});
  sprite("phase_3_bg_part.png", {.at = {380, 580}});
  tuft_ = sprite("phase3_hair_03.png", {.at = {256, 707}, .z = 3, .scale = 0.5, .hidden = true});
  seat_patient(looks::ear_examination());
  add_lower_shelf(0, /*z=*/2);
  sprite("Light_01.png", {.at = {770, 840}, .z = 3});
  sprite("phase_3_shalf.png", {.at = {385, 135}, .z = 3});
}

// The picture only lends its size, so another picture or scale changes how easily a tool meets its
// target.
Sprite* phase_3::add_hidden_box(Point at, float scale) {
  return sprite("Vintrel_setting.png", {.at = at, .scale = scale, .hidden = true});
}

// The head is far from the finger, so a hidden box follows along with the picture. With the finger
// at (200, 390) the box is at (220, 700), inside the target that spans (210, 690) to (250, 730).
Tool* phase_3::add_shaver() {
  Sprite* shaver = sprite(kShaverOnShelf, {.at = {168, 167}, .z = 4});
  return tools_.add({
      .tray = shaver,
      .card = "Ear1_1.png",
      .ring = Point{250, 682},
      .pulse_ends = Tool::PulseEnds::kAtMove,
      .follow = {{shaver, {50, -300}, up_to(800)}, {add_hidden_box({124, 682}, 0.5), {20, 310}, up_to(800)}},
      .held_z = 10,
      .pressed_z = 50,
      .target = Rect{210, 690, 40, 40},
      .home = WayHome{{168, 137}},
      .pulse_at_home = tray_pulse,
      .home_z = kOnShelfZ,
      // Through the shaving, which takes no touches, until EnableTorchTool lets go of it.
      .held_after_hit = true,
      .on_move = [this] { unwind(*shaver_, "phase_3_Shaver.png", 1); },
      .on_hit = [this] { shave(); },
      .on_release = [shaver] { shaver->set_picture(kShaverOnShelf); },
  });
}

Tool* phase_3::add_torch() {
  Sprite* torch = sprite("02_Tourch.png", {.at = {319, 165}, .z = 3, .opacity = kWaiting});
  return tools_.add({
      .tray = torch,
      .card = "Ear1_3.png",
      .ring = Point{240, 690},
      .pulse_ends = Tool::PulseEnds::kAtMove,
      .follow = {{torch, {50, 85}}},
      .held_z = 20,
      .target = torch_target_,
      .hit_sound = "light on.mp3",
      .home = WayHome{{319, 135}},
      .pulse_at_home = tray_pulse,
      .home_z = kOnShelfZ,
      .on_hit = [this] { light_ear(); },
  });
}

// The pulse is set to end neither at the pick nor at a move, so tilt_dropper stops it before it
// turns the dropper.
Tool* phase_3::add_dropper() {
  Sprite* dropper = sprite("03_Dropper.png", {.at = {476, 162}, .z = 4, .opacity = kWaiting});
  return tools_.add({
      .tray = dropper,
      .card = "Ear1_2.png",
      .ring = Point{240, 690},
      .pulse_ends = Tool::PulseEnds::kNever,
      .follow = {{dropper, {50, 70}}},
      .held_z = 20,
      .target = add_hidden_box({169, 754}, 0.3),
      .home = WayHome{{476, 132}},
      .pulse_at_home = tray_pulse,
      .home_z = kOnShelfZ,
      .on_hit = [this] { tilt_dropper(); },
  });
}

// The probe's offset is read through a call because put_endoscope_back changes the grip at a
// release; a fixed point would keep the first one. To bring the probe to a height of 690, the
// finger must be at 470 with the first grip and at 550 with the later one.
Tool* phase_3::add_endoscope() {
  Sprite* endoscope = sprite(kEndoscopeOnShelf, {.at = {650, 40}, .z = 4, .opacity = kWaiting});
  return tools_.add({
      .tray = endoscope,
      .card = "Ear1_4.png",
      .ring = Point{240, 680},
      .pulse_ends = Tool::PulseEnds::kAtMove,
      .follow = {{endoscope, {-50, -300}, up_to(700)},
                 {torch_target_, [this] { return endoscope_grip_.probe_offset; }}},
      .held_z = 20,
      .target = Rect{230, 670, 50, 40},
      .hit_sound = "endoscopy machine put.mp3",
      .home = WayHome{{650, 65}, 0.2},
      .pulse_at_home = tray_pulse,
      .home_z = kOnShelfZ,
      .on_move = [this] { unwind(*endoscope_, "phase_3_Endoscopy.png", endoscope_grip_.scale); },
      .on_hit = [this] { place_endoscope(); },
      .on_release = [this] { put_endoscope_back(); },
  });
}

}  // namespace tandoloop
