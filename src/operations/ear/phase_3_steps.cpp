#include "operations/ear/phase3_ear_view.h"
#include "operations/ear/phase_3.h"
#include "overlays/sound_action.h"

namespace tandoloop {

void phase_3::finger_down() {
  if (touches(shaver_->tray)) unschedule(&phase_3::sound_delay);
  pick();
}

void phase_3::finger_moved() {
  log_touch();
  Examination::finger_moved();
}

void phase_3::finger_up() {
  Examination::finger_up();
  log_touch();
}

void phase_3::sound_delay() {
  if (isSoundOn) audio().play("aww need to shave some hair .mp3");
}

// Shows a tool that has left the shelf with its whole cord. Its head is then so far from its centre that the
// scale at which its pulse stopped would put it beside the ear, so it is given a known scale.
void phase_3::unwind(Tool& tool, const std::string& picture, float scale) {
  if (!tool.follow.front().reach.contains(Touch_Point)) return;
  tool.tray->set_picture(picture);
  tool.tray->set_scale(scale);
}

void phase_3::shave() {
  set_touch_enabled(false);
  patient_->Normal_Expression();
  patient_->shave();
  run(SoundAction::create("hair trimmer.mp3", 2.2));
  tuft_->show();
  tuft_->run(move_to(1.5, {224, -500}));
  clippings_ =
      add_particles(*content_, "hair_cut_part1.plist", {.at = {230, 700}, .z = shaver_->tray->z() - 1});
  shaver_->tray->set_position({227, 110});
  shaver_->move(*shaver_->tray, move_to(2.0, {227, 140}));
  schedule_once(&phase_3::EnableTorchTool, 2.2);
}

void phase_3::EnableTorchTool() {
  set_touch_enabled(true);
  tools_.let_go(*shaver_);
  bubble_->put_away();
  std::exchange(clippings_, nullptr)->remove();
  shaver_->tray->set_picture(kShaverOnShelf);
  shaver_->move(*shaver_->tray, sequence(move_to(0.2, shaver_->home->to), fade_to(0, kWaiting)));
  torch_->offer(tray_pulse());
  celebrate_after(1.0);
}

void phase_3::light_ear() {
  bubble_->put_away();
  torch_->tray->set_picture("on.png");
  torch_->tray->set_z(1);
  torch_->move(*torch_->tray, move_to(1.0, {180, 690}));
  // The dropper is ready at once, and lights up a second later, whatever is done with it meanwhile.
  dropper_->offer(tray_pulse(), kWaiting);
  run(sequence(wait(1.0), call([this] { dropper_->tray->set_opacity(kLit); })));
  run(sequence(wait(2.0), SoundAction::create("aw time to put some ear drops .mp3", 3.0)));
  celebrate_after(2.2);
}

void phase_3::tilt_dropper() {
  tools_.step_runs(*dropper_);
  bubble_->put_away();
  dropper_->stop_pulse();
  dropper_->move(*dropper_->tray,
                 sequence(rotate_to(0.5, 140), move_to(0.5, {240, 830}), call([this] { drop_move(); })));
  celebrate_after(2.0);
}

void phase_3::drop_move() {
  patient_->Cry_Expression();
  tools_.step_over();
  ear_drop_->show();
  ear_drop_->run(repeat(3, sequence(move_to(0.2, {240, 695}), fade_to(0.2, 0), place(ear_drop_->position()),
                                    fade_to(0.2, 255))));
  ear_drop_->run(sequence(wait(1.5), scale_to(0, 0)));
  run(repeat(3, SoundAction::create("liquid drop.mp3", 1.0)));
  dropper_->move(*dropper_->tray, sequence(wait(2.2), rotate_to(0.5, 0), move_to(0.2, dropper_->home->to)));
  schedule_once(&phase_3::allaction_part, 3.5);
}

void phase_3::allaction_part() {
  dropper_->withdraw(kWaiting);
  endoscope_->offer(forever(sequence(scale_to(0.2, 1.1), wait(0.5), scale_to(0.2, 1))));
}

void phase_3::put_endoscope_back() {
  endoscope_->tray->set_picture(kEndoscopeOnShelf);
  endoscope_grip_ = kGripAfterPutBack;
}

void phase_3::place_endoscope() {
  set_touch_enabled(false);
  bubble_->put_away();
  endoscope_->move(*endoscope_->tray, move_to(0.8, endoscope_grip_.rests_at));
  celebrate_after(0.8);
  schedule_once(&phase_3::redirect_earview, 2.0);
}

// Not a timer: a quick child finishes the next tool while this one's burst is still to come.
void phase_3::celebrate_after(Seconds delay) {
  run(sequence(wait(delay), call([this] { phase_3_partical(); })));
}

void phase_3::phase_3_partical() { celebrate(*content_, {230, 760}, 50); }

void phase_3::redirect_earview() { director().replace_scene(phase3_EarView::scene()); }

}  // namespace tandoloop
