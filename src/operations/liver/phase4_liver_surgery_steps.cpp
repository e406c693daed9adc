/*
 * Carries out the liver examination once a tool is dragged or hits its target. A hit starts an
 * animation and usually schedules the function that ends the step and unlocks the next tool. The
 * gel and the tissue share one such function, with pending_ telling them apart. The scan runs as a
 * scene of its own, so update looks at level_liver_comp on each frame to learn how it ended. The
 * same update counts idle frames and plays a reminder when the child has done nothing for a while.
 */
#include <array>

#include "app/scenes.h"
#include "operations/liver/blood_bacteria1.h"
#include "operations/liver/phase4_liver_surgery.h"
#include "overlays/sound_action.h"

namespace tandoloop {
namespace {

constexpr Point kFace{375, 639};
// Counted in frames, so the wait depends on the frame rate: at 60 frames a second it is a little
// over 8 seconds.
constexpr int kIdleFrames = 500;
constexpr std::array kReminders{
    "aw i should hurry up.mp3",
    "aww the patient is in pain .mp3",
    "let me do it faster .mp3",
};

// One drop grows at the nozzle, falls to y 405 and returns unseen. The last three actions restore
// place, visibility and scale, so that repeat can start the next drop from the same state.
ActionPtr drip_from(Point nozzle) {
  return sequence(appear(), scale_to(0.5, 1), move_to(0.2, {nozzle.x, 405}),
                  SoundAction::create("gel drop.mp3", 0.29), place(nozzle), vanish(), scale_to(0, 0));
}

}  // namespace

void phase4_liver_surgery::update() {
  take_scan_result();
  count_idle_frame();
}

void phase4_liver_surgery::finger_down() {
  // A touch that picks nothing up leaves the idle count running.
  if (pick()) idle_frames_ = 0;
}

void phase4_liver_surgery::finger_up() {
  log_touch();
  // This runs after a touch on any tool. Once the lamp has hit, the flag is already set when the
  // finger lifts, so the beam stays on.
  if (!beam_stays_lit_) beam_->hide();
  Examination::finger_up();
}

// The gel and the probe

void phase4_liver_surgery::drag_toward_belly(liver::Prompt& prompt) {
  idle_frames_ = 0;
  // Must come before say_once, which makes said() true. Later drags then leave the voice alone.
  if (!prompt.said()) audio().stop(opening_voice_);
  prompt.say_once();
}

void phase4_liver_surgery::tip_gel() {
  tools_.step_runs(*gel_);
  react(&Patient_Character::Cry_Expression);
  run(sequence(wait(2.0), call([this] { patient_->Sad_Expression(); })));
  gel_->stop_pulse();
  gel_->move(*gel_->in_hand, sequence(move_to(0.5, pouring_bottle_->position()), rotate_to(0.5, -110)));
  // The held bottle needs 0.5 seconds to reach the pouring place, where gel_animation swaps it.
  // The pouring bottle waits 3.5 seconds more, so it sets off for home at 4.0, just when
  // delay_action_tools brings the panel back.
  schedule_once(&phase4_liver_surgery::gel_animation, 0.5);
  pending_ = Pending::kGel;
  schedule_once(&phase4_liver_surgery::delay_action_tools, 4.0);
}

void phase4_liver_surgery::gel_animation() {
  gel_->in_hand->hide();
  pouring_bottle_->run(sequence(appear(), wait(3.5), move_to(0.5, kGelHome), vanish()));
  gel_drop_->run(repeat(3, drip_from(gel_drop_->position())));
  gel_spot_->run(sequence(appear(), wait(0.9), scale_to(0.5, 0.5), wait(1.0), scale_to(0.5, 1)));
}

void phase4_liver_surgery::delay_action_tools() {
  // pending_ is read when the timer fires. The two waits can't overlap, because the tissue stays
  // locked until the gel and the probe are done.
  pending_ == Pending::kGel ? finish_gel() : finish_tissue();
  bubble_->hide();
  tools_.step_over();
  celebrate(*content_, kBelly, 10);
}

void phase4_liver_surgery::finish_gel() {
  liver::show_panel(*gel_, kGelHome);
  liver::lock(*gel_);
  liver::unlock(*probe_);
}

void phase4_liver_surgery::place_probe() {
  // The step is over when the scan has come back complete, or when the probe is taken up again after a scan
  // that wasn't.
  tools_.step_runs(*probe_);
  bubble_->hide();
  probe_->in_hand->set_position({802, 320});
  schedule_once(&phase4_liver_surgery::delay_joystick_call, 1.0);
}

// Pushing keeps this scene with its tools and counters underneath, so it goes on from here once
// the scan is popped.
void phase4_liver_surgery::delay_joystick_call() { director().push_scene(Blood_Bacteria1::scene()); }

// Both results are replaced by a "seen" value, so each is handled on one frame only. This scene
// isn't updated while the scan covers it; finding kScanStarted here therefore means that the scan
// was left before it was complete.
void phase4_liver_surgery::take_scan_result() {
  if (level_liver_comp != kScanComplete && level_liver_comp != kScanStarted) return;
  log_debug("case %d:", level_liver_comp);
  probe_->in_hand->hide();
  liver::show_panel(*probe_, kProbeHome);

  if (level_liver_comp == kScanComplete) {
    level_liver_comp = kCompleteScanSeen;
    tools_.step_over();
    probe_->stop_pulse();
    liver::lock(*probe_);
    liver::unlock(*tissue_);
  } else {
    // Back from a scan that didn't finish, the probe is due again.
    level_liver_comp = kUnfinishedScanSeen;
    liver::unlock(*probe_);
  }
}

// The tissue

void phase4_liver_surgery::wipe() {
  idle_frames_ = 0;
  tissue_sheet_->show();
  tissue_prompt_.say_once();
  if (tissue_->in_hand->box().intersects(kMiddleOfGel)) {
    rub();
  } else {
    // Clearing the id lets rub start the sound again when the tissue returns to the gel; while an
    // id is set, rub starts no second one.
    audio().stop(std::exchange(tissue_sound_, 0));
  }
}

void phase4_liver_surgery::rub() {
  hint_->HideRoundHint();
  // The gel fades at 30 and 50 rubs, numbers that don't follow kRubsToWipe. Rub 51 meets the
  // tissue's target, so it returns before a new sound could start.
  switch (++rubs_) {
    case 2: react(&Patient_Character::Sad_Expression); break;
    case 30: gel_spot_->set_opacity(150); break;
    case 50: gel_spot_->set_opacity(100); break;
    case kRubsToWipe + 1: return;
    default: break;
  }
  if (!tissue_sound_) tissue_sound_ = audio().play("tissue.mp3");
}

void phase4_liver_surgery::finish_wiping() {
  gel_spot_->hide();
  audio().stop(tissue_sound_);
  pending_ = Pending::kTissue;
  schedule_once(&phase4_liver_surgery::delay_action_tools, 0.5);
  tools_.step_runs(*tissue_);
}

// The wait equals the tissue's 0.5 seconds on its way home, so the sheet goes when the tissue
// arrives.
void phase4_liver_surgery::fold_tissue_sheet() { tissue_sheet_->run(sequence(wait(0.5), vanish())); }

void phase4_liver_surgery::finish_tissue() {
  tissue_->start_way_home(*tissue_->home);
  fold_tissue_sheet();
  liver::lock(*tissue_);
  liver::unlock(*mask_);
  // A little longer than the way home, so the pulse is stopped after the tissue has landed.
  schedule_once(&phase4_liver_surgery::delay_tool3_action, 0.6);
}

void phase4_liver_surgery::delay_tool3_action() { tissue_->stop_pulse(); }

// The oxygen mask

void phase4_liver_surgery::drag_mask() {
  Sprite& mask = *mask_->in_hand;
  // Beyond the limit the mask keeps its x and still follows in height: a touch at {560, 400} takes
  // it from {300, 289} to {300, 400}.
  if (Touch_Point.x >= kMaskRightLimit) mask.set_position({mask.position().x, Touch_Point.y});
  mask_prompt_.say_once();
}

void phase4_liver_surgery::fit_mask() {
  react(&Patient_Character::Normal_Expression);
  mask_->in_hand->set_position({175, 535});
  bubble_->hide();
  celebrate(*content_, kFace, 200);
  lamp_->offer(pulse(0.5, 1.1, 1));
  // Repeats every 4 seconds until place_lamp unschedules it.
  schedule(&phase4_liver_surgery::sound_call, 4.0);
}

void phase4_liver_surgery::sound_call() { breathing_sound_ = audio().play("oxygen mask.mp3"); }

// The lamp

void phase4_liver_surgery::take_lamp() {
  beam_->show();
  beam_stays_lit_ = false;
}

void phase4_liver_surgery::drag_lamp() { lamp_prompt_.say_once(); }

// After a drag away from its target, every later drag moves the lamp, wherever it starts. It goes home at
// most once in a while, but is never left where the child can't see it.
Release phase4_liver_surgery::release_lamp() const {
  // The flag holds for 0.6 seconds after lock_lamp_home. A release in that time leaves the lamp
  // where it is, unless its position is outside the scene.
  if (lamp_just_sent_home_ && Rect::of(size()).contains(lamp_->tray->position())) {
    return {.then = Release::Then::kStaysHeld};
  }
  return {.way = lamp_->home, .then = Release::Then::kFollowsNextDrag};
}

void phase4_liver_surgery::lock_lamp_home() {
  lamp_just_sent_home_ = true;
  lamp_tip_->set_position(kOffstage);
  schedule_once(&phase4_liver_surgery::light_delay_call, 0.6);
}

void phase4_liver_surgery::light_delay_call() { lamp_just_sent_home_ = false; }

void phase4_liver_surgery::place_lamp() {
  tools_.step_runs(*lamp_);
  beam_stays_lit_ = true;
  audio().stop(breathing_sound_);
  unschedule(&phase4_liver_surgery::sound_call);
  // The lamp stays ready after a hit, so this function can run again; the burst comes only the
  // first time.
  if (!std::exchange(lamp_celebrated_, true)) celebrate(*content_, kFace, 200);
  // On its way there, as on its way home, a pick stops it where it is.
  lamp_->start_way_home({{555, 422}, 0.5});
  // Leaves the lamp's glide of 0.5 seconds time to end before the incision covers the scene.
  schedule_once(&phase4_liver_surgery::light_set_delay_call, 0.8);
}

void phase4_liver_surgery::light_set_delay_call() { director().push_scene(scenes::incision()); }

// The reminders

void phase4_liver_surgery::count_idle_frame() {
  if (++idle_frames_ < kIdleFrames) return;
  log_debug("Idel call..");
  idle_frames_ = 0;
  schedule_once(&phase4_liver_surgery::idel_sound_call, 0.1);
}

void phase4_liver_surgery::idel_sound_call() {
  log_debug("idel sound/..");
  // The remainder takes the lines in turn: 0, 1, 2, then 0 again.
  audio().play(kReminders[reminders_++ % kReminders.size()]);
}

}  // namespace tandoloop
