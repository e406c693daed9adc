/*
 * Lays out the heart examination and ties the tools to their steps. The constructor furnishes the
 * room, adds the tools and the hidden readings, and then offers the stethoscope alone. A tool's
 * on_hit starts its step, and the completion of that step offers the next tool, from scanner to
 * leads to drip to lamp. The stethoscope and the leads both carry probe_, so it must exist before
 * either of them is added.
 */
#include "operations/heart/heart_operation_view.h"

namespace tandoloop {

Heart_Operation_View::Heart_Operation_View()
    : LampAndDripRoom({.class_name = "Heart_Operation_View", .first_card = "heart_ope_hint_tool1.png"}) {
  level_common = 1;
  Which_Character_Is_Select = kHeartPatient;
  begin_opening("aw my patient is in trouble.mp3", /*prompt_after=*/4.5);

  add_lower_shelf(/*y=*/10, /*z=*/2);
  add_room();
  seat_patient(looks::heart_examination());
  // Both limits must hold: a point at {600, 730} is allowed, while {600, 700} is refused for its
  // height.
  add_lamp({.switch_scale = 1.5, .allows = [](Point p) { return p.x >= 580 && p.y >= 720; }});
  sprite("Heart_View_Shalf.png", {.at = {380, 132}, .z = 5});
  stethoscope_ = add_stethoscope();
  scanner_ = add_scanner();
  leads_ = add_leads();
  add_drip({
      .home = {{690, 0}, 0.2, back_out},
      .parked_at = {645, 95},
      .rests_at = {645, 95},
      .band_at = {544, 382},
      .on_hit = [this] { give_saline(); },
  });
  add_readings();
  // The scanner and the leads start dimmed, and wait for the step before them to offer them.
  stethoscope_->offer(pulse(0.5, 0.9, 1));
}

Tool* Heart_Operation_View::add_stethoscope() {
  constexpr Point kHome{145, 170};
  Sprite* tray = sprite("Heart_View_Panel_01.png", {.at = kHome, .z = 6, .scale = 0.9});
  Sprite* held = sprite("Heart_View_Move_Stethoscope.png",
                        {.at = kHome, .z = 10, .anchor = {0.9, 1}, .rotation = -90, .hidden = true});
  // Ends the drag as soon as the finger reaches a height of 700, that height included, wherever it
  // is across the screen.
  const auto go_back_when_too_high = [this] {
    if (Touch_Point.y >= 700) tools_.end_drag();
  };
  return tools_.add({
      .tray = tray,
      .in_hand = held,
      .card = "heart_ope_hint_tool1.png",
      .ring = Point{430, 450},
      .follow = {{tray, {-40, 100}}, {held, {-40, 100}}, {probe_, {-10, 180}}},
      .target = Rect{430, 450, 70, 50},
      .home = WayHome{kHome, 0.3, back_out},
      .on_pick = [this] { cancel_opening(); },
      .on_move = go_back_when_too_high,
      .on_hit = [this] { listen_to_heart(); },
  });
}

// This tool has no separate picture for the hand: the tray itself is dragged, and take_x_ray()
// moves that same sprite. Its target is 30 by 30, against 70 by 50 for the stethoscope, so it has
// to be placed more exactly.
Tool* Heart_Operation_View::add_scanner() {
  constexpr Point kHome{330, 170};
  Sprite* scanner =
      sprite("Heart_View_Panel_02.png", {.at = kHome, .z = 9, .scale = kScannerScale, .opacity = kDimmed});
  return tools_.add({
      .tray = scanner,
      .card = "heart_ope_hint_tool2.png",
      .ring = Point{430, 450},
      .follow = {{scanner, {0, 60}}},
      .target = Rect{450, 460, 30, 30},
      .home = WayHome{kHome, 0.3, back_out},
      .on_hit = [this] { take_x_ray(); },
  });
}

Tool* Heart_Operation_View::add_leads() {
  constexpr Point kHome{530, -50};
  // The same limit is given to the tray, the held picture and the probe, so that the three stop
  // together and don't drift apart.
  constexpr Rect kReach = up_to(750);
  Sprite* held = sprite("Heart_View_Move_Checkig_Heartbeat.png",
                        {.at = {530, 95}, .z = 10, .anchor = {0.5, 0.9}, .hidden = true});
  Sprite* tray = sprite("New_images02.png", {.at = kHome, .z = 6, .scale = 0.9, .opacity = kDimmed});
  // The stethoscope left the probe on the chest, where a first move beyond reach would count as a hit.
  const auto fetch_probe = [this] { probe_->set_position(Touch_Point); };
  return tools_.add({
      .tray = tray,
      .in_hand = held,
      .card = "heart_ope_hint_tool3.png",
      .ring = Point{430, 450},
      .follow = {{tray, {-210, 120}, kReach}, {held, {-210, 120}, kReach}, {probe_, {-80, 230}, kReach}},
      .target = Rect{410, 460, 80, 50},
      .home = WayHome{kHome, 0.2, back_out},
      .on_pick = fetch_probe,
      .on_hit = [this] { take_ecg(); },
  });
}

void Heart_Operation_View::add_readings() {
  // The beat icon is kept out of sight by its zero scale and not by hiding, so the pulse in
  // listen_to_heart() is enough to bring it up. The other readings are hidden and need show().
  beat_icon_ = sprite("Heart_Beat_Anima_02.png", {.at = {110, 490}, .z = 10, .scale = 0});
  x_ray_heart_ = sprite("HeartView_Heart_02.png", {.at = {415, 470}, .z = 10, .hidden = true});
  ecg_screen_ = sprite("Heart_View_Scener.png", {.at = {112, 498}, .z = 10, .scale = 0.8, .hidden = true});
  ecg_trace_ = sprite("Heart_View_Dayegram.png", {.at = {112, 498}, .z = 10, .hidden = true});
  ecg_trace_->set_texture_window({10, 0, 130, 30});
}

}  // namespace tandoloop
