/*
 * Lays out the stomach operation and describes its three tools and the cut. The scenery comes
 * first, because the scalpel and the tube take guide_mark_ as their target. Only the scalpel is
 * offered at the start; the tweezers and the tube begin dimmed until the work before them is done.
 * Once on its target, each tool gives way to another sprite, and these are created hidden along
 * with the rest.
 */
#include "operations/stomach/stomach_operation_key_view.h"

#include "operations/stomach/swallowed_object.h"

namespace tandoloop {

StomachOperation_KeyView::StomachOperation_KeyView()
    : OperationLayer({.class_name = "StomachOperation_KeyView",
                      .first_card = "Liver_01.png",
                      .habits = {.settings_hide_at_pick = true}}) {
  add_stomach();
  scalpel_ = add_scalpel();
  tweezers_ = add_tweezers();
  tube_ = add_tube();
  add_working_tools();
  // describe_cut reads blade_ and cut_line_, so the cut can be built only after both exist. The
  // optional lets it wait until then.
  cut_.emplace(describe_cut());
  scalpel_->offer(pulse(0.4, 1.2, 1));
}

void StomachOperation_KeyView::add_stomach() {
  sprite("Heart_Operation_Start_View_Ipad_Bg.png", {.at = kCentre});
  sprite("StomachOperation_keyView_Stomach_01.png", {.at = {313, 672}});
  sprite("Heart_View_Shalf.png", {.at = {393, 137}});
  sprite("StomachOperation_keyView_stomachPart.png", {.at = {240, 531}, .z = 5});
  guide_mark_ = sprite("opera_Opration_Sing.png", {.at = {498, 647}, .hidden = true});
  guide_mark_->run(pulse(0.4, {1.2, 1.05}, {1, 0.85}));
  // Anchored at its top edge and flat at first, so that it grows downward from the start of the
  // cut.
  cut_line_ =
      sprite("StomachOperation_keyView_firstCut.png", {.at = {482, 651}, .scale = 0, .anchor = {0.5, 1}});
  smear_ = sprite(
      "StomachOperation_keyView_Spread_Tube.png",
      {.at = {445, 655}, .z = 6, .scale = {0.8, 0.9}, .anchor = {0.5, 1}, .rotation = -20, .opacity = 0});
  // Waits far beyond the right edge until Processing_Tool2 slides it in to {654, 241}.
  plate_ = sprite("StomachOperation_keyView_Tray.png", {.at = {5654, 241}, .z = 20});
}

Tool* StomachOperation_KeyView::add_scalpel() {
  constexpr Point kRing{480, 640};
  Sprite* scalpel = sprite("opera_Opration_Scalpel_Panel 02.png", {.at = kScalpelHome, .rotation = -20});
  scalpel->set_flipped(true);
  return tools_.add({
      .tray = scalpel,
      .card = "Liver_01.png",
      .ring = kRing,
      .held_scale = 1,
      .follow = {{scalpel, {0, 0}}},
      .held_z = 10,
      .picked_z = 10,
      .target = guide_mark_,
      .home = WayHome{kScalpelHome, 0.15},
      // After a miss the ring stays at the mark. Once placed, the scalpel is no longer ready, and stays where
      // it is when it is let go.
      .release =
          [this] {
            // scalpel_ is read when the scalpel is let go, by which time the constructor has
            // stored the pointer that this function returns.
            return Release{.way = scalpel_->ready ? scalpel_->home : std::nullopt, .keeps_ring = true};
          },
      // A placed scalpel stays in the hand, so that the same touch may go on to cut.
      .held_after_hit = true,
      .on_hit = [this] { set_scalpel(); },
  });
}

Tool* StomachOperation_KeyView::add_tweezers() {
  constexpr Point kHome{384, 170};
  Sprite* tweezers =
      sprite("StomachOperation_keyView_Tweezer_Panel.png", {.at = kHome, .z = 10, .opacity = kDimmed});
  Sprite* probe = sprite("Heart_View_Panel_02.png", {.at = {430, 480}, .scale = 0.1, .hidden = true});
  // The unseen probe runs ahead of the tweezers toward the target: a touch at {350, 415} puts the
  // tweezers at {400, 465} and the probe at {470, 545}, within the target.
  return tools_.add({
      .tray = tweezers,
      .card = "Liver_02.png",
      .ring = Point{480, 540},
      .held_scale = 1,
      .follow = {{tweezers, {50, 50}}, {probe, {120, 130}}},
      .held_z = 20,
      .target = Rect{460, 540, 40, 30},
      .hit_sound = "plucker.mp3",
      .home = WayHome{kHome, 0.15},
      .on_hit = [this] { reach_in(); },
  });
}

Tool* StomachOperation_KeyView::add_tube() {
  constexpr Point kHome{534, 170};
  Sprite* tube = sprite("StomachOperation_keyView_Tube_Panel.png", {.at = kHome, .z = 5, .opacity = kDimmed});
  // The tube shares the scalpel's target, so the ointment goes on where the cut was begun.
  return tools_.add({
      .tray = tube,
      .card = "Liver_03.png",
      .ring = Point{480, 630},
      .held_scale = 1,
      .follow = {{tube, {0, 0}}},
      .held_z = 30,
      .picked_z = 20,
      .target = guide_mark_,
      .hit_sound = "cream.mp3",
      .home = WayHome{kHome, 0.15},
      .on_hit = [this] { spread_ointment(); },
  });
}

void StomachOperation_KeyView::add_working_tools() {
  blade_ = sprite("opera_Opration_Scalpel_01.png", {.at = {580, 610}, .hidden = true});
  hand_ = sprite("Indication_Hand.png", {.at = {480, 640}, .z = 5, .hidden = true});
  // The loop runs from the start, though the hand shows only between set_scalpel and the beginning
  // of the cut. The first stroke leaves from {480, 640}; later ones go straight down from {520,
  // 640}.
  hand_->run(forever(sequence(move_to(1.0, {520, 450}), place({520, 640}), wait(0.15))));

  open_tweezers_ =
      sprite("StomachOperation_keyView_OpenTweezer_Panel_Open_02.png", {.rotation = -20, .hidden = true});
  open_tweezers_->set_flipped(true);
  // As a child of the open tweezers, the object appears and moves with them. With nothing
  // swallowed object_ stays null, which the later steps test before they use it.
  if (rndmObject != kNothingSwallowed) {
    object_ = add_sprite(*open_tweezers_, picture_of(rndmObject),
                         {.at = {0, 140}, .z = -1, .scale = rndmObject == kCoin ? 0.7f : 1.f});
  }

  moving_tube_ = sprite("StomachOperation_keyView_moveTube_01.png", {.z = 30, .hidden = true});
}

// The blade's position is read once, here, so the cut starts from where add_working_tools put it.
// The callbacks tie the cut to the scene: its beginning hides the pointing hand, and its end calls
// finish_cut, which puts the scalpel back and offers the tweezers.
StagedCut::Setup StomachOperation_KeyView::describe_cut() {
  return {
      .blade = blade_,
      .line = cut_line_,
      .start = blade_->position(),
      .trail = 20,
      .top = 610,
      .stages = {{610, 0.10, 0.20, 1},
                 {590, 0.20, 0.20, 1},
                 {570, 0.30, 0.20, 1},
                 {550, 0.45, 0.15, 1},
                 {530, 0.55, 0.15, 1},
                 {500, 0.70, 0.15, 1},
                 {480, 0.85, 0.15, 1},
                 {460, 1.10, 0.15, 2},
                 {440, 1.15, 0.15, 1}},
      .stages_per_move = 9,
      .on_begun = [this] { hand_->hide(); },
      .on_finished = [this] { finish_cut(); },
  };
}

}  // namespace tandoloop
