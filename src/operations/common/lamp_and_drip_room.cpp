/*
 * Provides the drip and the lamp for examinations that end with a change to the incision scene.
 * Hits and moves of the two tools come back through the callbacks set up here, while hand_over
 * passes the turn from a finished tool to the next. The derived room decides when each is offered,
 * and the lamp's hit schedules the scene change.
 */
#include "operations/common/lamp_and_drip_room.h"

#include "app/scenes.h"
#include "app/sounds.h"

namespace tandoloop {
namespace {

constexpr Point kLampHome{805, 755};
// Beyond these, the end of the lamp's arm and of the drip's line would come into view.
constexpr float kLampLeftLimit = 320;
constexpr float kDripTopLimit = 700;

}  // namespace

LampAndDripRoom::LampAndDripRoom(const Setup& setup)
    : Examination(setup),
      probe_(sprite("Heart_View_Panel_02.png", {.at = {430, 480}, .scale = 0.1, .hidden = true})) {}

void LampAndDripRoom::begin_opening(const std::string& first_line, Seconds prompt_after) {
  audio().play(first_line);
  // Both lines are pure virtual, so the scheduled calls land in the derived room's versions.
  schedule_once(&LampAndDripRoom::Sound_Delay_Play, 2.5);
  schedule_once(&LampAndDripRoom::Heart_Sound_Play, prompt_after);
  play_surgery_music();
}

void LampAndDripRoom::cancel_opening() {
  unschedule(&LampAndDripRoom::Sound_Delay_Play);
  unschedule(&LampAndDripRoom::Heart_Sound_Play);
}

// The callbacks outlive this call, so they capture the parameter by value. They reach the tool
// through `this`, as drip_ is assigned only after they are made.
void LampAndDripRoom::add_drip(Drip drip) {
  Sprite* tray = sprite("Heart_View_Panel_Tube_hand.png", {.at = drip.home.to, .z = 6, .opacity = kDimmed});
  Sprite* line = sprite("Heart_View_Move_Tube_hand.png",
                        {.at = {645, -200}, .z = 10, .anchor = {0.9, 0.7}, .hidden = true});
  Sprite* band = sprite("Heart_View_Banded-_pati.png", {.at = drip.band_at, .z = 11, .hidden = true});

  const auto go_back_when_too_high = [this, drip] {
    // A touch at 699 goes on dragging; at 700 the drag ends. The way home is copied first, so the
    // detour for the line applies to this return alone.
    if (Touch_Point.y < kDripTopLimit) return;
    WayHome way = drip.home;
    way.in_hand_aside = {drip.parked_at, 0.3};
    tools_.end_drag(way);
  };
  const auto fix_on_arm = [this, line, band, drip] {
    drip_->move(*line, move_to(0.1, drip.rests_at));
    band->show();
    log_debug("intersect..tool4");
    drip.on_hit();
  };
  drip_ = tools_.add({
      .tray = tray,
      .picked_at = [tray, line](Point p) { return tray->box().contains(p) || line->box().contains(p); },
      .in_hand = line,
      .card = "heart_ope_hint_tool4.png",
      .ring = Point{540, 390},
      .follow = {{tray, {100, -70}}, {line, {100, -70}}, {probe_, {0, 190}}},
      .target = Rect{520, 380, 30, 30},
      .home = drip.home,
      .on_move = go_back_when_too_high,
      .on_hit = fix_on_arm,
  });
}

void LampAndDripRoom::add_lamp(Lamp lamp) {
  Sprite* light = sprite("Heart_View_Light.png", {.at = kLampHome, .z = 7});
  // A child of the lamp, so it travels with it without an entry in `follow`.
  beam_ = add_sprite(*light, "Heart_View_Light_02.png", {.at = {510, 280}, .z = -1, .hidden = true});
  const Sprite* switch_area =
      sprite("Stomach_View_Panel_01.png", {.at = {650, 800}, .scale = lamp.switch_scale, .hidden = true});

  lamp_ = tools_.add({
      .tray = light,
      .picked_at = [switch_area, lamp](Point p) { return switch_area->box().contains(p) && lamp.allows(p); },
      .ring = Point{430, 450},
      .held_scale = 1,
      .follow = {{light, {0, 0}}, {probe_, {-100, 0}}},
      .held_z = 15,
      .target = Rect{420, 440, 300, 200},
      .hit_sound = "light put.mp3",
      .home = WayHome{kLampHome, 0.3, back_out},
      .on_pick = [this] { beam_->show(); },
      .on_move = [this] { move_lamp(); },
      .on_hit = [this] { place_lamp(); },
      .on_release = [this] { switch_lamp_off(); },
  });
}

// Without `back` the used tool stays where it is, as one fixed to the patient should. With it, the
// resting scale is set at once and the way home starts after the tool is withdrawn.
void LampAndDripRoom::hand_over(Tool& used, Tool& next, ActionPtr pulse, std::optional<Back> back) {
  bubble_->put_away();
  used.withdraw();
  if (back) {
    used.tray->set_scale(back->scale);
    used.start_way_home(back->way);
  }
  next.offer(std::move(pulse));
}

void LampAndDripRoom::move_lamp() {
  // The exchange lets the click sound on the first move alone; switch_lamp_off resets the flag, so
  // the next pull clicks again.
  if (!std::exchange(lamp_on_, true)) audio().play("light on.mp3");
  // Pulled too far, it goes back more slowly than when it is let go.
  if (Touch_Point.x <= kLampLeftLimit) tools_.end_drag(WayHome{kLampHome, 0.5, back_out});
}

void LampAndDripRoom::switch_lamp_off() {
  lamp_on_ = false;
  audio().play("light off.mp3");
  beam_->hide();
}

void LampAndDripRoom::place_lamp() {
  log_debug("intersect..tool4");
  lamp_->move(*lamp_->tray, move_to(0.3, {563, 445}));
  celebrate(*content_, {410, 480}, 50);
  // The delay leaves time for the lamp's 0.3 s move and the celebration before the fade begins.
  schedule_once(&LampAndDripRoom::Scene_Change, 1.0);
}

void LampAndDripRoom::Scene_Change() { director().replace_scene(scenes::incision(), fade(1.0)); }

}  // namespace tandoloop
