/*
 * Closes the wound with four stitches and then bandages it, which ends the operation. Two tools
 * carry the step: the needle is offered from the start, the bandage after the last stitch.
 * stitches_done_ drives the first half, choosing the ring, target, motion and wound picture from
 * kStitches. A hit starts a motion and schedules a completion method timed to it, and that method
 * offers the next tool. The last one replaces the scene with the patient's result card.
 */
#include "operations/common/bandage_common_view.h"

#include <algorithm>
#include <array>

#include "app/scenes.h"
#include "app/sounds.h"

namespace tandoloop {
namespace {

struct Stitch {
  Point ring;
  Rect target;
  // The height at which the needle passes through, and how long it then takes back to the shelf.
  float pass_y;
  Seconds way_back;
  Point burst;
  const char* wound_after;
};

// The rows are in the order of stitching, from the top of the wound down, and stitches_done_ is
// the index.
constexpr std::array<Stitch, 4> kStitches{{
    {{370, 740}, {360, 750, 30, 30}, 750, 0.3, {370, 730}, "opera_Opration_Close_1.png"},
    {{370, 680}, {360, 670, 30, 30}, 670, 0.5, {370, 670}, "opera_Opration_Close_2.png"},
    {{370, 575}, {360, 560, 30, 30}, 610, 0.4, {370, 610}, "opera_Opration_Close_3.png"},
    {{370, 540}, {360, 510, 30, 30}, 570, 0.3, {370, 550}, "opera_Opration_Close_4.png"},
}};

// The needle is picked up only while a stitch is still to come; after the last, nothing asks, and the last
// stands in.
const Stitch& stitch_due(std::size_t done) { return kStitches[std::min(done, kStitches.size() - 1)]; }

constexpr char kFullNeedleTray[] = "opera_needleThread_01_Panel.png";
constexpr char kEmptyNeedleTray[] = "opera_needleThread_02_panel.png";
constexpr Point kNeedleRest{270, 170};
constexpr Point kBandageRest{450, 170};

ActionPtr ready_pulse() { return pulse(0.5, 1.1, 1); }

// Any other selection gives null, and Tool2_Complete then stays on this scene.
ScenePtr result_card() {
  switch (Which_Character_Is_Select) {
    case kStomachPatient: return scenes::stomach_card();
    case kHeartPatient: return scenes::heart_card();
    case kLiverPatient: return scenes::liver_card();
    default: return nullptr;
  }
}

}  // namespace

Bandage_Common_View::Bandage_Common_View()
    : StepLayer({.class_name = "Bandage_Common_View", .first_card = "Bandage_Common_View_hint_1.png"}) {
  play_surgery_music();
  sprite("bg_02.png", {.at = kCentre});
  sprite("bgpart_02.png", {.at = {380, 628}});
  sprite("cmn_shalf.png", {.at = {380, 125}});
  wound_ = sprite("opera_Opration_Cut.png", {.at = {372, 629}, .z = 6, .scale = 2});
  add_needle();
  add_bandage();
  needle_->offer(ready_pulse());
}

void Bandage_Common_View::finger_moved() {
  StepLayer::finger_moved();
  log_touch("POSX*%3.f,POSY*%3.f");
}

void Bandage_Common_View::add_needle() {
  needle_in_hand_ = sprite("opera_needleThread_03.png", {.at = kNeedleRest, .z = 10, .hidden = true});
  // Ring and target are functions because they change with the stitch; the bandage's are fixed
  // values. The hit test uses the box of the needle in the hand, not the tray's.
  needle_ = tools_.add({
      .tray = sprite(kFullNeedleTray, {.at = {270, 190}}),
      .card = "Bandage_Common_View_hint_1.png",
      .ring = [this] { return stitch_due(stitches_done_).ring; },
      .pulse_ends = Tool::PulseEnds::kAtMove,
      .follow = {{needle_in_hand_, {0, 40}}},
      .target = [this] { return needle_in_hand_->box().intersects(stitch_due(stitches_done_).target); },
      .hit_sound = "stitches.mp3",
      .on_pick = [this] { pulse_anew(); },
      .on_move = [this] { move_needle(); },
      .on_hit = [this] { stitch(); },
      .on_release = [this] { put_needle_back(); },
  });
}

// From the second stitch on, a pick starts the tray's pulse anew from its resting size, and the needle's too,
// which goes on in the hand. The needle stops on its way back from the stitch before.
void Bandage_Common_View::pulse_anew() {
  if (stitches_done_ == 0) return;
  needle_->start_pulse(ready_pulse(), 1);
  needle_in_hand_->stop_actions();
  needle_in_hand_->set_scale(1);
  needle_in_hand_->run(ready_pulse());
}

void Bandage_Common_View::move_needle() {
  // The tray changes to its empty picture as the needle appears in the hand, and put_needle_back
  // reverses both, so the needle is seen in one place at a time.
  needle_->tray->set_picture(kEmptyNeedleTray);
  needle_in_hand_->show();
}

void Bandage_Common_View::put_needle_back() {
  needle_in_hand_->hide();
  needle_->tray->set_picture(kFullNeedleTray);
  needle_->start_pulse(ready_pulse());
}

void Bandage_Common_View::stitch() {
  // Takes the row and then counts it, so from here on stitches_done_ stands for the next stitch.
  // The first hit uses row 0 and leaves 1.
  const Stitch& stitch = kStitches[stitches_done_++];
  needle_->move(*needle_in_hand_, sequence(together(move_to(0.2, {430, stitch.pass_y}), rotate_to(0.2, -20)),
                                           together(move_to(0.5, {320, stitch.pass_y}), rotate_to(0.5, 20)),
                                           move_to(stitch.way_back, kNeedleRest)));
  // The two strokes take 0.2 + 0.5 seconds, so the wound changes just as the needle comes through
  // and turns for the shelf.
  schedule_once(&Bandage_Common_View::Tool1_Complete, 0.7);
  if (stitches_done_ < kStitches.size()) return;
  bubble_->put_away();
  needle_in_hand_->set_opacity(kDimmed);
  audio().play("i shall put on some bandage .mp3");
}

void Bandage_Common_View::Tool1_Complete() {
  // The count already went up in stitch(), so the row just sewn is one below it.
  const Stitch& stitch = kStitches[stitches_done_ - 1];
  bubble_->put_away();
  celebrate(*this, stitch.burst, 10);
  wound_->set_picture(stitch.wound_after);
  // The open cut is shown at scale 2 and the stitched pictures at 1. The first stitch makes the
  // change, and later ones leave it as it is.
  wound_->set_scale(1);
  if (stitches_done_ < kStitches.size()) {
    needle_->offer(ready_pulse());
  } else {
    needle_->withdraw();
    bandage_->offer(ready_pulse());
    // This comes 1.2 seconds after the hit. The last needle reaches the shelf at 0.7 + 0.3 = 1.0,
    // so stopping its actions doesn't cut the flight short.
    schedule_once(&Bandage_Common_View::Tool_Stop, 0.5);
  }
}

void Bandage_Common_View::Tool_Stop() {
  needle_->stop_pulse();
  needle_in_hand_->stop_actions();
}

void Bandage_Common_View::add_bandage() {
  Sprite* tray = sprite("opea_Bandage_01_Panel.png", {.at = {450, 190}, .scale = 0.95, .opacity = kDimmed});
  Sprite* roll = sprite("opera_Bandage_02.png", {.at = kBandageRest, .z = 11, .hidden = true});
  // The anchor at the top edge and a height of 0 let the strip grow downwards from 800 when it is
  // unrolled.
  strip_ = sprite("opera_Bandage_03.png",
                  {.at = {375, 800}, .z = 9, .scale = {1.5, 0}, .anchor = {0.5, 1}, .hidden = true});
  // The pulse at home is given as a function, not as a finished action, so a fresh one can be made
  // for each return.
  bandage_ = tools_.add({
      .tray = tray,
      .in_hand = roll,
      .card = "Bandage_Common_View_hint_2.png",
      .ring = Point{370, 800},
      .held_scale = 1,
      .follow = {{tray, {0, 40}}, {roll, {0, 40}}},
      .target = Rect{375, 820, 100, 20},
      .home = WayHome{kBandageRest, 0.25},
      .pulse_at_home = ready_pulse,
      .on_hit = [this] { unroll_bandage(); },
  });
}

void Bandage_Common_View::unroll_bandage() {
  bandage_sound_ = audio().play("bandage.mp3");
  bandage_->in_hand->set_position({375, 830});
  // The roll's way down, the strip's stretch and the timer for Tool2_Complete share the same 0.8
  // seconds. A change to one has to be made in the others, or the roll parts from the end of the
  // strip.
  bandage_->move(*bandage_->in_hand, move_to(0.8, {375, 400}));
  strip_->show();
  strip_->run(scale_to(0.8, {1.5, 1.9}));
  schedule_once(&Bandage_Common_View::Tool2_Complete, 0.8);
  celebrate(*this, {375, 630}, 10, 1.5);
}

void Bandage_Common_View::Tool2_Complete() {
  audio().stop(bandage_sound_);
  // Puts the tray 40 below the roll before the way home begins: the roll stopped at {375, 400}, so
  // the tray goes to {375, 360}.
  bandage_->tray->set_position(bandage_->in_hand->position() - Point{0, 40});
  // Takes 0.3 seconds for this return, where the tool's own way home has 0.25.
  bandage_->start_way_home({kBandageRest, 0.3});
  bubble_->put_away();
  if (ScenePtr card = result_card()) director().replace_scene(std::move(card), cross_fade(1.0));
}

}  // namespace tandoloop
