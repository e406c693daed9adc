/*
 * Runs the examination one tool at a time. A hit starts the patient's reaction, the sound and any
 * reading, and schedules a completion after kStepTime. The completion offers the next tool, clears
 * the reading, and ends in finish_step(), which stops the sound and plays the next prompt. The
 * looping steps share the one handle in loop_, so two of them must not overlap.
 */
#include "operations/heart/heart_operation_view.h"

namespace tandoloop {
namespace {

constexpr Point kChest{430, 460};
constexpr Point kForearm{550, 380};
// The trace's picture repeats after this many pixels.
constexpr int kTracePeriod = 75;

// The actions are stopped as well as the sprite hidden, because the x-ray heart's beat repeats
// forever and would not end by itself.
void switch_off(Sprite& reading) {
  reading.stop_actions();
  reading.hide();
}

}  // namespace

void Heart_Operation_View::finger_down() {
  // pick() has to come first, since held() is asked about the tool that this finger has just
  // taken. A touch that picks nothing, or picks the lamp, doesn't restart the idling.
  if (pick() && tools_.held(finger_) != lamp_) restart_idling();
}

void Heart_Operation_View::finger_moved() {
  log_touch(" POSX --> %3.0f , POSY-->%3.0f  ");
  LampAndDripRoom::finger_moved();
}

void Heart_Operation_View::Sound_Delay_Play() { audio().play("there is something wrong with the heart.mp3"); }

void Heart_Operation_View::Heart_Sound_Play() { audio().play("let me check the heart beat .mp3"); }

void Heart_Operation_View::listen_to_heart() {
  log_debug("intersect..tool1");
  react(&Patient_Character::Breath_Animation);
  loop_ = audio().play("heart beat.mp3", Play::kLooped);
  stethoscope_->move(*stethoscope_->in_hand, move_to(0.2, {415, 375}));
  beat_icon_->run(pulse(0.4, 1.2, 0.8));
  schedule_once(&Heart_Operation_View::Tool1_Complete, kStepTime);
}

void Heart_Operation_View::Tool1_Complete() {
  hand_over(*stethoscope_, *scanner_, pulse(0.5, 0.85, 0.75),
            Back{1, {stethoscope_->home->to, 1.0, back_out}});
  switch_off(*beat_icon_);
  finish_step(kChest, "time to check the heart .mp3");
}

void Heart_Operation_View::take_x_ray() {
  log_debug("intersect..tool2");
  react(&Patient_Character::Sad_Expression);
  loop_ = audio().play("x-ray.mp3", Play::kLooped);
  scanner_->move(*scanner_->tray, move_to(0.05, {415, 460}));
  x_ray_heart_->show();
  x_ray_heart_->run(forever(sequence(scale_to(0.2, 1.1), scale_to(0.3, 0.9))));
  schedule_once(&Heart_Operation_View::Tool2_Complete, kStepTime);
}

void Heart_Operation_View::Tool2_Complete() {
  // The scanner goes back at its own scale, because its tray is also what was dragged and pulsed.
  hand_over(*scanner_, *leads_, pulse(0.5, 0.9, 1), Back{kScannerScale, {scanner_->home->to, 1.0, back_out}});
  switch_off(*x_ray_heart_);
  finish_step(kChest, "time to take an ECG.mp3");
}

void Heart_Operation_View::take_ecg() {
  log_debug("intersect..tool3");
  react(&Patient_Character::Sad_Expression);
  loop_ = audio().play("ECG.mp3", Play::kLooped);
  leads_->tray->set_position({420, 200});
  leads_->move(*leads_->in_hand, move_to(0.2, {295, 370}));
  ecg_screen_->show();
  ecg_trace_->show();
  // Repeats until Tool3_Complete() unschedules it. Without that, the hidden trace would go on
  // scrolling.
  schedule_every_frame(&Heart_Operation_View::Heart_Bit_Update);
  schedule_once(&Heart_Operation_View::Tool3_Complete, kStepTime);
}

void Heart_Operation_View::Heart_Bit_Update() {
  // The window moves one pixel a frame and wraps within a period: 73 gives 74, and 74 gives 75 %
  // 75 = 0. The picture repeats at that distance, so the jump back doesn't show.
  const int left = static_cast<int>(ecg_trace_->texture_window().x) + 1;
  log_debug("X => %d ", left);
  ecg_trace_->set_texture_window({static_cast<float>(left % kTracePeriod), 0, 130, 40});
}

void Heart_Operation_View::Tool3_Complete() {
  // The leads retreat to -80, which is 30 lower than the tool's home at -50.
  hand_over(*leads_, *drip_, pulse(0.5, 1.1, 1), Back{1, {{530, -80}, 0.2}});
  ecg_screen_->hide();
  ecg_trace_->hide();
  unschedule(&Heart_Operation_View::Heart_Bit_Update);
  finish_step(kChest, "i should give him some saline.mp3");
}

void Heart_Operation_View::give_saline() {
  react(&Patient_Character::Hurt_Expression);
  // Played once and not kept in loop_, so this step leaves no loop of its own to stop.
  audio().play("saline.mp3");
  schedule_once(&Heart_Operation_View::Tool4_Complete, kStepTime);
}

// The drip stays on the arm, lit.
void Heart_Operation_View::Tool4_Complete() {
  bubble_->put_away();
  // The lamp is offered directly and not through hand_over(), since no tool goes back to the shelf
  // here.
  lamp_->offer(pulse(0.5, 1.1, 1));
  finish_step(kForearm, "drag the light .mp3");
}

void Heart_Operation_View::finish_step(Point burst, const std::string& next_prompt) {
  audio().stop(loop_);
  celebrate(*content_, burst, 10);
  audio().play(next_prompt);
}

}  // namespace tandoloop
