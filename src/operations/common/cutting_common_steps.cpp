/*
 * Runs the incision from the first spoken line to the zoom into the patient's operation. Each step
 * puts its own tool away or in place and offers the next one: cotton, scalpel, first tong, second
 * tong. Between scalpel and tongs there is no tool to drag; the finger pulls the blade itself, and
 * finger_moved passes its path to StagedCut. After the second tong, hand_over chooses the layer to
 * reveal.
 */
#include "app/game_state.h"
#include "operations/common/cutting_common.h"

namespace tandoloop {
namespace {

constexpr int kUsedCotton = 130;
// The wound opens when the finger has come down this far.
constexpr float kEndOfCut = 440;

ActionPtr hook_in(float degrees, Point at) { return together(rotate_to(0.3, degrees), move_to(0.3, at)); }

ActionPtr spread(Scale scale, Point offset) {
  return sequence(wait(0.2), together(scale_to(1.5, scale), move_by(1.5, offset)));
}

}  // namespace

void Cutting_common::finger_down() {
  // A tool under the finger goes before the blade; the flag is set when nothing was picked.
  if (!pick() && cut_->blade_is_under(Touch_Point)) cutter_touched_ = true;
}

void Cutting_common::finger_moved() {
  drag();
  log_debug("item2_cutter_sprt_1->getPositionY = %0.2f", cutter_->position().y);
  // Asked on every move, so a finger that slides onto the blade cuts too, not just one that came
  // down there.
  if (cut_->blade_is_under(Touch_Point)) cut();
  log_touch("POSX*%3.f,POSY*%3.f");
}

void Cutting_common::finger_up() {
  // A lift pauses the cut, unless the finger had only just come down on the blade.
  if (!cutter_touched_) {
    cut_->stop_sound();
    tools_.step_over();
  }
  release();
}

void Cutting_common::Sound_Play() { audio().play("let me apply the cotton .mp3"); }

void Cutting_common::rub_cotton() {
  constexpr Point kTop{385, 815}, kBottom{385, 426};
  cotton_sound_ = audio().play("cotton rub.mp3", Play::kLooped);
  cotton_->tray->set_position(kTop);
  // Two rubs down and up take 2 x 1.6 = 3.2 s, and the way home 0.5 s more. The next step is due
  // at 3.0 s, so the rubbing sound ends just before the last stroke does.
  cotton_->move(*cotton_->tray, sequence(repeat(2, sequence(move_to(0.8, kBottom), move_to(0.8, kTop))),
                                         move_to(0.5, cotton_->home->to)));
  mark_->run(fade_in(3));
  schedule_once(&Cutting_common::tools_delay_call, 3.0);
}

void Cutting_common::tools_delay_call() {
  audio().stop(cotton_sound_);
  bubble_->hide();
  cotton_->withdraw(kUsedCotton);
  Particle_Show();
  scalpel_->offer(pulse(0.5, 1.1, 1), kNearlyLit);
  start_mark_->show();
  start_mark_->run(pulse(0.4, 1.2, 1));
  audio().play("aww need to make a scar with the blade.mp3");
}

void Cutting_common::set_scalpel() {
  start_mark_->stop_actions();
  start_mark_->hide();
  scalpel_->tray->hide();
  scalpel_->withdraw();
  // The hidden tray scalpel waits near the end of the cut, because open_wound starts its way home
  // from there.
  scalpel_->tray->set_position({370, 450});
  cut_->put_blade_on();
  hint_->OneWayHintAnimation(0, {380, 800}, {380, 400}, 5000, 1);
}

void Cutting_common::cut() {
  tools_.step_runs();
  // The exchange clears the flag, so the sound restarts here once per touch; later restarts come
  // from the stages.
  if (std::exchange(cutter_touched_, false)) cut_->restart_sound();
  cut_->draw(Touch_Point, previous_touch_point_);
  if (Touch_Point.y <= kEndOfCut) open_wound();
}

void Cutting_common::open_wound() {
  log_debug("done...done...done");
  tools_.step_over();
  // The line reaches its full length after 0.15 s and vanishes at 0.25 s, while the wound is
  // already widening over it.
  cut_line_->run(scale_to(0.15, 1.15));
  wound_->show();
  wound_->run(scale_to(0.5, 2));
  for (Sprite* covered : {mark_, cut_line_}) covered->run(sequence(wait(0.25), vanish()));
  cutter_->hide();
  scalpel_->start_way_home(*scalpel_->home);
  first_tong_->offer(pulse(0.5, 0.95, kTongScale), kNearlyLit);
  bubble_->put_away();
}

void Cutting_common::set_first_tong() {
  first_tong_->move(*first_tong_->tray, hook_in(75, {280, 632}));
  Particle_Show();
  second_tong_->offer(pulse(0.5, 0.9, kTongScale), kNearlyLit);
}

void Cutting_common::set_second_tong() {
  log_patient();
  second_tong_->move(*second_tong_->tray, hook_in(-100, {465, 611}));
  Particle_Show();
  bubble_->put_away();
  // The tongs move 65 to either side and the wound grows with them. All three use spread, so they
  // share its wait and its 1.5 s.
  first_tong_->move(*first_tong_->tray, spread(1.2, {-65, -50}));
  second_tong_->move(*second_tong_->tray, spread(1.2, {65, -50}));
  wound_->run(spread({2.5, 1.5}, {0, -80}));
  hand_over();
}

void Cutting_common::hand_over() {
  switch (Which_Character_Is_Select) {
    case kHeartPatient:
      reveal(*heart_container_);
      schedule_once(&Cutting_common::Sound_Play_Heart_Operation_Start, 1.5);
      break;
    case kStomachPatient:
      // The buttons stay hidden until the finger is lifted.
      tools_.step_runs(*second_tong_);
      reveal(*stomach_container_);
      audio().play("it's time for the surgery .mp3");
      break;
    case kLiverPatient:
      reveal(*liver_container_);
      audio().play("aww i know this patient needs a lever surgery.mp3");
      break;
    default: break;
  }
}

// The speed factors stretch the times: the old content grows and is gone after 1.0 / 0.9, about
// 1.1 s, while the container is full size after 1.5 / 0.8, about 1.9 s.
void Cutting_common::reveal(Layer& container) {
  director().foresee(container);
  content_->run(at_speed(0.9, sequence(scale_to(1.0, 3), vanish())));
  container.run(at_speed(0.8, ease(back_in_out, sequence(wait(0.9), scale_to(0.6, 1)))));
}

void Cutting_common::Sound_Play_Heart_Operation_Start() {
  audio().play("let me put on the tongs properly .mp3");
}

// Also called after the cotton, before any cut has made a sound, so stop_sound must cope with
// having nothing to stop.
void Cutting_common::Particle_Show() {
  cut_->stop_sound();
  celebrate(*this, {375, 630}, 20);
}

void Cutting_common::log_patient() const {
  log_debug("\nlevel_common => %d", level_common);
  log_debug("\nWhich_Character_Is_Select => %d", Which_Character_Is_Select);
}

}  // namespace tandoloop
