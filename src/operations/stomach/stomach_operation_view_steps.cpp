/*
 * Plays the stomach examination as a chain of timed steps. A tool that reaches its target calls
 * set_syringe, set_cuff, start_saline or swallow_camera, and a scheduled completion method later
 * hands the turn to the next tool. The syringe and the cuff wait for taps in between, which
 * finger_down routes by awaited_tap_. The numbers in the method names are not the playing order,
 * since Tool4_Complete runs before Tool3_Complete.
 */
#include <array>

#include "operations/stomach/blood_bacteria11.h"
#include "operations/stomach/stomach_operation_view.h"
#include "overlays/sound_action.h"

namespace tandoloop {
namespace {

// Makes a new action at each call, since an action is given away to whoever runs it and one object
// could not serve several hand-overs.
ActionPtr next_pulse() { return pulse(0.5, 1.1, 1); }

// Stands 40 above the position of pump_, the hidden sprite that takes the taps, so the two have to
// be moved together.
constexpr Point kPumpRing{700, 300};
// The meter's percentage after each tap on the pump.
constexpr std::array kPressures{30.f, 70.f, 100.f};

}  // namespace

// A touch that picks up a tool does nothing else. One touch cannot trigger both taps either,
// because inject leaves awaited_tap_ at kNone before the second test.
void Stomach_Operation_View::finger_down() {
  if (pick()) return;
  if (awaited_tap_ == AwaitedTap::kPlunger && touches(syringe_->in_hand)) inject();
  if (awaited_tap_ == AwaitedTap::kPump && touches(pump_)) pump();
}

void Stomach_Operation_View::finger_up() {
  log_touch(" POSX --> %3.0f , POSY-->%3.0f  ");
  LampAndDripRoom::finger_up();
}

void Stomach_Operation_View::Sound_Delay_Play() { patient_->Eye_Animation(); }

void Stomach_Operation_View::Heart_Sound_Play() { audio().play("time for the injection.mp3"); }

void Stomach_Operation_View::set_syringe() {
  log_debug("intersect..tool1");
  react(&Patient_Character::Cry_Expression);
  syringe_->move(*syringe_->in_hand, move_to(0.2, {220, 400}));
  hint_->RoundHint({105, 270});
  awaited_tap_ = AwaitedTap::kPlunger;
}

void Stomach_Operation_View::inject() {
  // Cleared before anything else, so that a second tap within the 0.8 seconds cannot inject again
  // and schedule Tool1_Complete twice.
  awaited_tap_ = AwaitedTap::kNone;
  hint_->HideRoundHint();
  patient_->Hurt_Expression();
  audio().play("injection.mp3");
  syringe_->in_hand->run(animate(0.2, {"Injection_02.png", "Injection_03.png", "Injection_04.png"}));
  schedule_once(&Stomach_Operation_View::Tool1_Complete, 0.8);
}

void Stomach_Operation_View::Tool1_Complete() {
  // Reuses the home point from add_syringe, but with a time of 1.0 in place of the 0.3 given
  // there.
  hand_over(*syringe_, *cuff_, next_pulse(), Back{1, {syringe_->home->to, 1.0, back_out}});
  celebrate(*content_, {210, 330}, 10);
  audio().play("let's check the blood pressure .mp3");
}

void Stomach_Operation_View::set_cuff() {
  log_debug("intersect..tool2");
  react(&Patient_Character::Cry_Expression);
  meter_->show();
  cuff_->move(*cuff_->in_hand, move_to(0.2, {603, 400}));
  hint_->RoundHint(kPumpRing);
  awaited_tap_ = AwaitedTap::kPump;
}

void Stomach_Operation_View::pump() {
  hint_->HideRoundHint();
  audio().play("blood pressure check.mp3");
  // The index is read before it is raised: the taps show 30, 70 and 100, and after the third
  // pumps_done_ is 3.
  pressure_bar_->set_percent(kPressures[pumps_done_++]);
  if (pumps_done_ < kPressures.size()) {
    hint_->RoundHint(kPumpRing);
    return;
  }
  // Keeps the index in range, since a fourth tap would read past the end of kPressures.
  awaited_tap_ = AwaitedTap::kNone;
  schedule_once(&Stomach_Operation_View::Tool2_Complete, 1.0);
}

void Stomach_Operation_View::Tool2_Complete() {
  meter_->hide();
  hand_over(*cuff_, *drip_, next_pulse(), Back{0.8, {cuff_->home->to, 1.0, back_out}});
  celebrate(*content_, {520, 500}, 10);
  audio().play("give some saline.mp3");
}

void Stomach_Operation_View::start_saline() {
  // Blinking pauses for the three seconds of saline, until Tool4_Complete starts it again.
  patient_->stop_blinking();
  patient_->schedule_once(&Patient_Character::Eye_Close, 0);
  react(&Patient_Character::Cry_Expression);
  // The id is kept so that Tool4_Complete can stop the sound, however long the recording is.
  saline_sound_ = audio().play("saline.mp3");
  schedule_once(&Stomach_Operation_View::Tool4_Complete, 3.0);
}

void Stomach_Operation_View::Tool4_Complete() {
  hand_over(*drip_, *camera_, next_pulse());
  celebrate(*content_, {550, 380}, 10);
  audio().stop(saline_sound_);
  patient_->start_blinking();
}

// This scene stands still under the scan, so the line and Tool3_Complete come a second after the return.
void Stomach_Operation_View::swallow_camera() {
  log_debug("intersect..tool3");
  react(&Patient_Character::Hurt_Expression);
  camera_->move(*camera_->in_hand, move_to(0.2, {356, 358}));
  check_scale_stomach = false;
  schedule_once(&Stomach_Operation_View::Push_Class, 1.0);
  run(sequence(wait(2.0), SoundAction::create("need to check properly .mp3", 1.5)));
  // One of the two seconds passes before Push_Class opens the scan, and the other is left to run
  // after the return.
  schedule_once(&Stomach_Operation_View::Tool3_Complete, 2.0);
}

void Stomach_Operation_View::Push_Class() { director().push_scene(Blood_Bacteria11::scene()); }

void Stomach_Operation_View::Tool3_Complete() {
  // The camera's tray is put back by hand before the turn passes on, so this hand_over carries no
  // Back, unlike those of the syringe and the cuff.
  camera_->in_hand->hide();
  camera_->tray->set_scale(1);
  camera_->tray->set_position({665, -450});
  camera_->tray->show();
  hand_over(*camera_, *lamp_, next_pulse());
}

}  // namespace tandoloop
