/*
 * Builds the liver examination's scene and ties each tool to its steps. The constructor lays out
 * shelf, room and patient, then adds the tools; each add function creates the sprites it needs and
 * gives tools_ a description with a target, a way home and callbacks into the steps. Only the gel
 * is offered at the start. Probe, tissue and mask begin dimmed and wait for the step before them,
 * and the lamp is offered once the mask is on. Sprites that the steps handle later are kept in
 * members, the rest only in a tool's description.
 */
#include "operations/liver/phase4_liver_surgery.h"

#include "app/sounds.h"

namespace tandoloop {
namespace {

// Panels rest at the first height and tools in the hand are drawn at the second, over the shelf
// but below the bubble's 200. The lamp has its own height of 220.
constexpr int kShelfZ = 5;
constexpr int kHeldZ = 100;
// Further left than this, the end of the lamp's arm would come into view.
constexpr float kLampLeftLimit = 420;

constexpr Placement locked_at(Point at) { return {.at = at, .z = kShelfZ, .opacity = kDimmed}; }
constexpr Placement hidden_at(Point at) { return {.at = at, .z = kShelfZ, .hidden = true}; }

}  // namespace

phase4_liver_surgery::phase4_liver_surgery()
    : Examination({
          .class_name = "phase4_liver_surgery",
          .first_card = "phae4_S_G_01.png",
          .bubble_z = 200,
          .hint_z = 100,
          .settings_z = 500,
          .habits = {.card_stays_grown = true},
      }) {
  // take_scan_result reads level_liver_comp on every update, so a leftover kScanComplete would
  // unlock the tissue on the first frame.
  Which_Character_Is_Select = kLiverPatient;
  // A scan that was quit must not speak for this examination.
  level_liver_comp = kNoScan;

  add_lower_shelf(35, /*z=*/1);
  add_room();
  seat_patient(looks::liver_examination());
  sprite("Heart_View_Shalf.png", {.at = {380, 132}, .z = kShelfZ});
  gel_ = add_gel();
  probe_ = add_probe();
  tissue_ = add_tissue();
  mask_ = add_mask();
  lamp_ = add_lamp();
  // The gel's panel was placed undimmed, so it needs no unlocking and is offered with the pulse
  // alone.
  gel_->offer(liver::panel_pulse());

  // Kept so that the first drag of the gel can cut the voice short before its own prompt plays.
  opening_voice_ = audio().play("aww i know this patient needs a lever surgery.mp3");
  play_surgery_music();
}

Tool* phase4_liver_surgery::add_gel() {
  Sprite* panel = sprite("phase4_pnl_Gel.png", {.at = kGelHome, .z = kShelfZ});
  Sprite* bottle = sprite("phase4_01_Gel.png", hidden_at({108, 195}));
  // tip_gel sends the held bottle to this sprite's position, so moving it here also moves the
  // place where the pouring starts.
  pouring_bottle_ =
      sprite("phase4_01_Gel.png", {.at = {406, 496}, .z = kShelfZ, .rotation = -110, .hidden = true});
  // Drop and spot start at scale 0, because gel_animation shows them first and then lets them
  // grow.
  gel_drop_ = sprite("phase4_Gel_drooped.png", {.at = {339, 465}, .z = kShelfZ, .scale = 0, .hidden = true});
  gel_spot_ =
      sprite("phase4_Gel_drooped_Spread.png", {.at = kBelly, .z = kShelfZ, .scale = 0, .hidden = true});
  return tools_.add({
      .tray = panel,
      .in_hand = bottle,
      .card = "phae4_S_G_01.png",
      .ring = kBelly,
      .pulse_ends = Tool::PulseEnds::kNever,
      .follow = {{bottle, {0, 70}}},
      .held_z = kHeldZ,
      .target = add_hit_area(kBelly, 0.2),
      .home = liver::way_home(kGelHome),
      .on_move = [this] { drag_toward_belly(gel_prompt_); },
      .on_hit = [this] { tip_gel(); },
  });
}

Tool* phase4_liver_surgery::add_probe() {
  Sprite* panel = sprite("phase4_pnl_sonographytool.png", locked_at(kProbeHome));
  Sprite* probe = sprite("phase4_sonography.png", hidden_at(kOffstage));
  Sprite* tip = sprite("phase4_sonography copy.png", hidden_at(kOffstage));
  // Both sprites keep their offsets from the finger: a touch at {500, 300} puts the probe at {800,
  // 350} and its tip at {325, 420}, close to kBelly.
  return tools_.add({
      .tray = panel,
      .in_hand = probe,
      .card = "phase4_S_G_02.png",
      .ring = kBelly,
      .pulse_ends = Tool::PulseEnds::kNever,
      .follow = {{probe, {300, 50}}, {tip, {-175, 120}}},
      .held_z = kHeldZ,
      .target = kMiddleOfGel,
      .hit_sound = "sonography machine.mp3",
      .home = liver::way_home(kProbeHome),
      .on_move = [this] { drag_toward_belly(probe_prompt_); },
      .on_hit = [this] { place_probe(); },
  });
}

// The tissue's target is a count and not a place: wipe adds to rubs_ while the tissue is on the
// gel, and the 51st rub meets the condition. Stopping the sheet's actions at a pick cancels a fold
// that is still waiting from the last release.
Tool* phase4_liver_surgery::add_tissue() {
  Sprite* panel = sprite("pase4_pnl_Tishu-paper.png", locked_at(kTissueHome));
  Sprite* tissue = sprite("phase4_tissueBig.png", hidden_at(kTissueHome));
  tissue_sheet_ = sprite("phase4_Tishu-paper_01.png", hidden_at({460, 179}));
  return tools_.add({
      .tray = panel,
      // While the tissue glides home, its hidden panel takes it up again.
      .picked_unseen = true,
      .in_hand = tissue,
      .card = "phase4_S_G_03.png",
      .ring = kBelly,
      .pulse_ends = Tool::PulseEnds::kNever,
      .follow = {{tissue, {0, 30}}},
      .held_z = kHeldZ,
      .target = [this] { return rubs_ > kRubsToWipe; },
      .home = liver::way_home(kTissueHome, 0.5),
      // The sheet that it leaves stays while it is held.
      .on_pick = [this] { tissue_sheet_->stop_actions(); },
      .on_move = [this] { wipe(); },
      .on_hit = [this] { finish_wiping(); },
      .on_release = [this] { fold_tissue_sheet(); },
  });
}

Tool* phase4_liver_surgery::add_mask() {
  Sprite* panel = sprite("New_04_NewOxyzen2.png", locked_at(kMaskHome));
  Sprite* mask = sprite("phase4_Oxyzen_Mouth.png", hidden_at({642, 109}));
  Sprite* tip = add_hit_area({642, 109}, 0.8);
  return tools_.add({
      .tray = panel,
      .in_hand = mask,
      .in_hand_shows_at_pick = true,
      .card = "phase4_S_G_04.png",
      .ring = Point{387, 616},
      .pulse_ends = Tool::PulseEnds::kNever,
      .follow = {{mask, {-200, 60}, left_of(kMaskRightLimit)}, {tip, {0, 150}, left_of(kMaskRightLimit)}},
      .held_z = kHeldZ,
      .target = add_hit_area({374, 676}, 0.2),
      .home = WayHome{.to = kMaskHome},
      .on_pick =
          [mask] {
            // The panel lies at x 541, so a drag can begin beyond kMaskRightLimit, where drag_mask
            // changes only the height. This gives the mask a fitting x before the first move.
            mask->set_position({300, 289});
          },
      .on_move = [this] { drag_mask(); },
      .on_hit = [this] { fit_mask(); },
  });
}

Tool* phase4_liver_surgery::add_lamp() {
  Sprite* lamp = sprite("Heart_View_Light1.png", {.at = kLampHome, .z = 7});
  // As a child of the lamp, the beam travels with it and needs no entry in follow.
  beam_ = add_sprite(*lamp, "Heart_View_Light_02.png", {.at = {245, 125}, .z = -1, .hidden = true});
  // Waits offstage, where it can't touch the target while the lamp is at rest; lock_lamp_home
  // sends it back there.
  lamp_tip_ = add_hit_area(kOffstage, 0.6);
  return tools_.add({
      .tray = lamp,
      .ring = kBelly,
      .follow = {{lamp, {0, 0}, right_of(kLampLeftLimit)}, {lamp_tip_, {0, 0}, right_of(kLampLeftLimit)}},
      .held_z = 220,
      .target = add_hit_area({530, 411}, 0.5),
      .hit_sound = "light put.mp3",
      .home = WayHome{kLampHome, 0.3},
      .release = [this] { return release_lamp(); },
      // It can be picked up again when it has been placed, but the incision comes all the same.
      .stays_ready = true,
      .on_pick = [this] { take_lamp(); },
      .on_move = [this] { drag_lamp(); },
      .on_hit = [this] { place_lamp(); },
      .on_release = [this] { lock_lamp_home(); },
  });
}

// Never shown; only its box counts.
Sprite* phase4_liver_surgery::add_hit_area(Point at, float scale) {
  // The size comes from the gel bottle's picture times the scale, so another picture would change
  // the reach of the gel, the mask and the lamp at once.
  return sprite("phase4_01_Gel.png", {.at = at, .scale = scale, .hidden = true});
}

}  // namespace tandoloop
