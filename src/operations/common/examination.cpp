/*
 * Turns touches into the patient's behaviour and then passes them on to StepLayer, which handles
 * the tools. The handlers use patient_ without a check, so seat_patient has to run before the
 * first touch.
 */
#include "operations/common/examination.h"

namespace tandoloop {

void Examination::finger_moved() {
  patient_->stop_idling();
  patient_->Move_Animation(Touch_Point);
  StepLayer::finger_moved();
}

void Examination::finger_up() {
  patient_->Stop_Animation();
  patient_->start_idling();
  StepLayer::finger_up();
}

void Examination::add_room() {
  sprite("Heart_View_Background_ipad.png", {.at = kCentre, .scale = {1, 1.25}});
  sprite("Heart_View_chair.png", {.at = {380, 585}});
}

void Examination::add_lower_shelf(float y, int z) {
  sprite("Heart_View_Shalf.png", {.at = {380, y}, .z = z, .scale = {1, 1.25}});
}

void Examination::seat_patient(const Character_Look& look) {
  patient_.emplace(*content_, look);
  patient_->start_blinking();
  patient_->start_idling();
}

void Examination::react(Patient_Character::Operation expression) {
  // Stopping and starting again comes before the expression, so the idling can't cut in on the
  // answer with a turn that was nearly due.
  restart_idling();
  std::invoke(expression, *patient_);
}

void Examination::restart_idling() {
  patient_->stop_idling();
  patient_->start_idling();
}

}  // namespace tandoloop
