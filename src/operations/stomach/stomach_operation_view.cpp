/*
 * Builds the stomach examination room: the patient, the shelf, the tools and the pressure meter.
 * Each tool is described by data, such as where it rests, which pictures follow the finger and
 * which rectangle it must reach, and its on_hit callback starts the matching step of the class.
 * Those steps pass the turn from syringe to cuff, drip, camera and lamp, so the pointers stored
 * here are what they show, hide and move later.
 */
#include "operations/stomach/stomach_operation_view.h"

#include "app/sounds.h"

namespace tandoloop {

Stomach_Operation_View::Stomach_Operation_View()
    : LampAndDripRoom({.class_name = "Stomach_Operation_View", .first_card = "Stomach_Hint_01.png"}) {
  log_debug("isSoundOn = %d", isSoundOn);
  log_debug("3");
  Which_Character_Is_Select = kStomachPatient;
  level_common = 2;
  begin_opening("this patient is in lot of trouble.mp3", /*prompt_after=*/5.0);

  seat_patient(looks::stomach_examination());
  patient_->Eye_Animation();
  add_lower_shelf(35, /*z=*/3);
  add_room();
  sprite("Heart_View_Shalf.png", {.at = {380, 132}, .z = 5});

  syringe_ = add_syringe();
  cuff_ = add_cuff();
  camera_ = add_camera();
  add_drip({
      .home = {{540, 0}, 0.3, back_out},
      .parked_at = {530, 95},
      .rests_at = {652, 90},
      .band_at = {553, 380},
      .on_hit = [this] { start_saline(); },
  });
  // The lambda reads check_scale_stomach when it is called, not when the lamp is added.
  // swallow_camera clears the flag, so from then on the lamp is refused until the flag is true
  // again.
  add_lamp({.switch_scale = {1.2, 1.5}, .allows = [](Point) { return check_scale_stomach; }});
  add_meter();
  // Only the first tool is offered here; the others get their turn from hand_over in the steps.
  syringe_->offer(pulse(0.5, 0.9, 1));
}

Tool* Stomach_Operation_View::add_syringe() {
  constexpr Point kHome{145, 170};
  Sprite* tray = sprite("Stomach_View_Panel_01.png", {.at = kHome, .z = 6, .scale = 0.9});
  Sprite* syringe = sprite("Injection_01.png", {.at = kHome, .z = 10, .anchor = {0.9, 1}, .hidden = true});
  // The tray and the syringe share one offset, so both stay on the same spot while dragged. The
  // target spans x 210 to 260 and y 360 to 390. This is the one tool here with an on_pick, because
  // picking it up ends the opening.
  return tools_.add({
      .tray = tray,
      .in_hand = syringe,
      .card = "Stomach_Hint_01.png",
      .ring = Point{230, 410},
      .follow = {{tray, {110, 120}}, {syringe, {110, 120}}, {probe_, {115, 100}}},
      .target = Rect{210, 360, 50, 30},
      .hit_sound = kPickUpSound,
      .home = WayHome{kHome, 0.3, back_out},
      .on_pick = [this] { cancel_opening(); },
      .on_hit = [this] { set_syringe(); },
  });
}

Tool* Stomach_Operation_View::add_cuff() {
  constexpr Point kHome{330, 170};
  // Starts dimmed, because the cuff's turn comes only when Tool1_Complete hands over to it.
  Sprite* tray = sprite("Stomach_View_Panel_02.png", {.at = kHome, .z = 9, .opacity = kDimmed});
  Sprite* cuff = sprite("Blood-_presure.png", {.at = kHome, .z = 9, .hidden = true});
  return tools_.add({
      .tray = tray,
      .in_hand = cuff,
      .card = "Stomach_Hint_02.png",
      .ring = Point{520, 470},
      .follow = {{tray, {-30, 40}}, {cuff, {-30, 40}}, {probe_, {-90, 140}}},
      .target = Rect{500, 420, 100, 60},
      .hit_sound = kPickUpSound,
      .home = WayHome{kHome, 0.3, back_out},
      .on_hit = [this] { set_cuff(); },
  });
}

Tool* Stomach_Operation_View::add_camera() {
  constexpr Point kHome{650, -450};
  constexpr char kPicture[] = "Stomach_View_Move_Tool_04.png";
  Sprite* camera = sprite(kPicture, {.at = {665, 95}, .z = 13, .anchor = {0.5, 0.8}, .hidden = true});
  Sprite* tray = sprite(kPicture, {.at = kHome, .z = 6, .opacity = kDimmed});
  return tools_.add({
      .tray = tray,
      .in_hand = camera,
      .card = "Stomach_Hint_03.png",
      .ring = Point{395, 610},
      .follow = {{tray, {-25, 0}}, {camera, {-25, 0}}, {probe_, {0, 260}}},
      .target = Rect{380, 580, 80, 40},
      .hit_sound = "suction put.mp3",
      .home = WayHome{kHome, 0.3, back_out},
      .on_hit = [this] { swallow_camera(); },
  });
}

void Stomach_Operation_View::add_meter() {
  // Stays hidden for good: finger_down uses this sprite only as the area that takes the pump taps.
  pump_ = sprite("Heart_View_Panel_02.png", {.at = {700, 260}, .scale = 0.7, .hidden = true});
  meter_ = sprite("Blood-_presure_mitter_01.png",
                  {.at = {30, 450}, .z = 1000, .anchor = {0, 0.5}, .hidden = true});
  // The bar is a child of the meter, so set_cuff and Tool2_Complete need only show and hide
  // meter_.
  pressure_bar_ =
      put(*meter_, std::make_unique<ProgressBar>("Blood-_presure_mitter_02.png", ProgressBar::Fills::kUpward),
          {.z = 10, .anchor = {0, 0}});
}

}  // namespace tandoloop
