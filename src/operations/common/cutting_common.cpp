/*
 * Lays out the incision scene and ties its tools to the steps that follow when they hit their
 * targets. The constructor builds the unseen operations, then the table, the tools and the cut,
 * and offers the cotton first. The scalpel and the tongs start at the opacity kWaiting, and the
 * steps offer them one after another.
 */
#include "operations/common/cutting_common.h"

#include "app/scenes.h"
#include "app/sounds.h"

namespace tandoloop {

Cutting_common::Cutting_common() : StepLayer({.first_card = "Hint_Cotton_img.png", .bubble_at = {640, 860}}) {
  log_patient();
  schedule_once(&Cutting_common::Sound_Play, 0);
  // Seen for a moment of the reveal, when the table is gone and the operation doesn't fill the screen yet.
  add(std::make_unique<ColorLayer>(Color{255, 214, 204}, 255, size()), -2);
  // All three are built whoever the patient is; hand_over later picks the container to reveal by
  // Which_Character_Is_Select.
  heart_container_ = add_waiting(scenes::heart_operation());
  stomach_container_ = add_waiting(scenes::stomach_operation());
  liver_container_ = add_waiting(scenes::liver_operation());
  play_surgery_music();

  add_table();
  cotton_ = add_cotton();
  scalpel_ = add_scalpel();
  // Must come after add_table, as the setup takes the pointers cutter_ and cut_line_ from there.
  // The touch handlers and Particle_Show use cut_ without a check, so it has to exist before the
  // first touch.
  cut_.emplace(describe_cut());
  first_tong_ = add_tong(480, {340, 630}, {330, 650, 30, 30}, [this] { set_first_tong(); });
  second_tong_ = add_tong(652, {400, 630}, {390, 650, 30, 30}, [this] { set_second_tong(); });
  cotton_->offer(pulse(0.4, 1.2, 1), kNearlyLit);
}

// Scale 0 keeps the operation unseen until reveal zooms the container up.
Layer* Cutting_common::add_waiting(std::unique_ptr<Layer> operation) {
  Layer* container = add_container(*this, /*z=*/-1, /*scale=*/0);
  container->add(std::move(operation), 50);
  return container;
}

void Cutting_common::add_table() {
  sprite("bg_02.png", {.at = kCentre});
  sprite("bgpart_02.png", {.at = {380, 628}});
  sprite("cmn_shalf.png", {.at = {380, 128}});
  mark_ = sprite("opera_Mark.png", {.at = {372, 629}, .opacity = 0});
  // Starts without width but at full height, so open_wound spreads it sideways.
  wound_ = sprite("opera_Opration_Cut.png", {.at = {372, 629}, .scale = {0, 2}, .hidden = true});
  start_mark_ = sprite("opera_Opration_Sing.png", {.at = {370, 840}, .hidden = true});
  // Anchored at its upper end, so a growing scale lengthens the line downwards, the way the finger
  // cuts.
  cut_line_ = sprite("Opration_Cuting_common_part.png",
                     {.at = {370, 840}, .scale = 0, .anchor = {0.5, 1}, .hidden = true});
  cutter_ = sprite("opera_Opration_Scalpel_01.png", {.z = 10, .hidden = true});
}

Tool* Cutting_common::add_cotton() {
  constexpr Point kHome{132, 180};
  Sprite* cotton = sprite("opera_Cotton.png", {.at = kHome, .z = 10});
  return tools_.add({
      .tray = cotton,
      .card = "Hint_Cotton_img.png",
      .ring = Point{370, 840},
      .held_scale = 1,
      .follow = {{cotton, {20, 50}}},
      .held_z = 20,
      .target = sprite("opera_Cotton.png", {.at = {374, 815}, .scale = 0.2, .hidden = true}),
      .home = WayHome{kHome, 0.2},
      .home_z = 10,
      .on_hit = [this] { rub_cotton(); },
  });
}

Tool* Cutting_common::add_scalpel() {
  constexpr Point kHome{316, 204};
  Sprite* scalpel =
      sprite("opera_Opration_Scalpel_01.png", {.at = kHome, .z = 10, .rotation = -20, .opacity = kWaiting});
  scalpel->set_flipped(true);
  return tools_.add({
      .tray = scalpel,
      .card = "Hint_Common_img_2.png",
      .pulse_ends = Tool::PulseEnds::kAtMove,
      .follow = {{scalpel, {60, 40}}},
      .held_z = 20,
      .target = Rect{375, 850, 30, 30},
      .home = WayHome{kHome, 0.2},
      .on_hit = [this] { set_scalpel(); },
  });
}

// The heights of the stages must keep falling, since StagedCut stops at the first one that the
// finger hasn't passed. A finger at 650 is below 780, 720 and 660 but not 620, so it has earned
// three stages.
StagedCut::Setup Cutting_common::describe_cut() {
  const auto ask_for_tongs = [this] {
    audio().play("let me open the scar with tongs .mp3");
    Particle_Show();
  };
  return {
      .blade = cutter_,
      .line = cut_line_,
      .start = {480, 765},
      .trail = 10,
      .top = 800,
      .stages = {{780, 0.15, 0.15},
                 {720, 0.30, 0.10},
                 {660, 0.45, 0.15},
                 {620, 0.60, 0.10},
                 {580, 0.75, 0.15},
                 {530, 0.90, 0.15},
                 {480, 1.00, 0.10},
                 {460, 1.10, 0.15},
                 {440, 1.15, 0.15}},
      .on_begun = [this] { hint_->HideHint(); },
      .on_finished = ask_for_tongs,
  };
}

Tool* Cutting_common::add_tong(float shelf_x, Point ring, Rect target, std::function<void()> on_hit) {
  const Point home{shelf_x, 204};
  Sprite* tong =
      sprite("opera_Scissors.png", {.at = home, .z = 10, .scale = kTongScale, .opacity = kWaiting});
  // The held scale equals the scale on the shelf, so picking a tong up doesn't change its size.
  return tools_.add({
      .tray = tong,
      .card = "Hint_Common_img_3.png",
      .ring = ring,
      .held_scale = kTongScale,
      .follow = {{tong, {0, 30}}},
      .held_z = 20,
      .target = target,
      .hit_sound = "scissor pick.mp3",
      .home = WayHome{home, 0.25},
      .on_hit = std::move(on_hit),
  });
}

}  // namespace tandoloop
