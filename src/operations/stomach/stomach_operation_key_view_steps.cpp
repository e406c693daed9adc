#include "operations/stomach/stomach_operation_key_view.h"

namespace tandoloop {
namespace {

// Over the stomach, but under the part of its wall that lies left of the cut.
constexpr int kInsideZ = 4;

}  // namespace

void StomachOperation_KeyView::finger_moved() {
  log_touch();
  drag();
  if (cut_->blade_is_under(Touch_Point)) cut_->draw(Touch_Point, previous_touch_point_);
}

void StomachOperation_KeyView::finger_up() {
  log_touch();
  release();
}

// The scalpel stays in the hand, unseen, so the same touch may go on to cut under its hint card. It hits
// again at every move on the mark.
void StomachOperation_KeyView::set_scalpel() {
  log_debug("callllllllllll");
  scalpel_->tray->hide();
  if (blade_->visible()) return;
  cut_->put_blade_on();
  hand_->show();
}

void StomachOperation_KeyView::finish_cut() {
  tools_.let_go(*scalpel_);
  audio().play("remove the object from the stomach now .mp3");
  schedule_once(&StomachOperation_KeyView::Particle_Show, 0.5);
  blade_->hide();
  scalpel_->tray->set_position(kScalpelHome);
  scalpel_->withdraw();
  scalpel_->tray->show();
  tweezers_->offer(pulse(0.4, 1.2, 1));
}

void StomachOperation_KeyView::reach_in() {
  log_debug("i can do it everything...");
  Sprite& tweezers = *tweezers_->tray;
  tweezers.set_flipped(true);
  tweezers.set_z(kInsideZ);
  tweezers.set_opacity(kLocked);
  tweezers_->move(tweezers, sequence(place({570, 500}), move_to(0.3, {520, 500}),      //
                                     wait(2.5), call([this] { Processing_Tool2(); }),  //
                                     wait(1.5), call([this] { Processing_Tool2_Step2(); })));
  tube_->tray->set_opacity(kLocked);
}

// The tweezers come out with the object, and the plate slides in.
void StomachOperation_KeyView::Processing_Tool2() {
  tweezers_->tray->hide();
  open_tweezers_->set_z(kInsideZ);
  open_tweezers_->set_position({520, 500});
  open_tweezers_->show();
  open_tweezers_->run(sequence(move_to(0.5, {510, 500}), move_to(0.5, {580, 500})));
  plate_->run(move_to(0.5, {654, 241}));
}

// The object goes onto the plate, and the plate leaves.
void StomachOperation_KeyView::Processing_Tool2_Step2() {
  plate_->run(sequence(wait(1.0), move_to(1.0, {1500, 241})));
  open_tweezers_->set_z(25);
  open_tweezers_->set_rotation(60);
  open_tweezers_->set_flipped(false);
  open_tweezers_->run(
      sequence(move_to(0.6, {560, 310}), wait(0.5), call([this] { Processing_Tool2_Step3(); })));
  if (object_) drop_object();
  audio().play("key put in plate.mp3");
  schedule_once(&StomachOperation_KeyView::Particle_Show, 1.0);
}

// These moves are in the coordinates of the turned tweezers: the second goes right, along with the plate.
void StomachOperation_KeyView::drop_object() {
  object_->set_flipped(true);
  object_->set_rotation(190);
  object_->set_position({163, 137});
  object_->run(sequence(move_by(0.5, {0, -40}), wait(0.5), move_by(0.5, {300, 320}), fade_out(0.5)));
}

// The used tweezers are laid down, and the tube is due.
void StomachOperation_KeyView::Processing_Tool2_Step3() {
  tube_->offer(pulse(0.5, 1.1, 1));
  if (object_) object_->hide();
  open_tweezers_->set_opacity(kDimmed);
  open_tweezers_->set_picture("StomachOperation_keyView_moveTweezer_01.png");
  open_tweezers_->run(together(rotate_to(0.5, 0), move_to(0.5, tweezers_->home->to)));
  bubble_->put_away();
}

void StomachOperation_KeyView::spread_ointment() {
  tube_->tray->hide();
  moving_tube_->set_opacity(kLocked);
  moving_tube_->set_rotation(-90);
  moving_tube_->set_position({560, 630});
  moving_tube_->show();
  moving_tube_->run(
      sequence(move_to(1.5, {560, 360}), together(move_to(0.4, tube_->home->to), rotate_to(0.4, 0))));
  smear_->run(sequence(fade_in(1.5), wait(0.5), fade_out(0.5)));
  cut_line_->run(sequence(wait(1.5), fade_out(0.5)));
  schedule_once(&StomachOperation_KeyView::Particle_Show, 3.0);
  schedule_once(&StomachOperation_KeyView::Tube_Opacity_Less, 2.0);
}

void StomachOperation_KeyView::Tube_Opacity_Less() {
  moving_tube_->set_opacity(kDimmed);
  schedule_once(&StomachOperation_KeyView::Scene_Replace, 1.0);
}

// On the layer itself, so that the last burst doesn't shrink away with the content.
void StomachOperation_KeyView::Particle_Show() { celebrate(*this, {480, 540}, 20); }

}  // namespace tandoloop
