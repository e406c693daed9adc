/*
 * Treats the nine spots, first with the laser and then with cream. Dragging looks for a spot under
 * the tool. A hit records it in lasered_ or creamed_, takes the tool out of the hand, and
 * schedules its return. update() watches the two sets and moves stage_ on when one is full, so the
 * handlers needn't know which spot is the last.
 */
#include "operations/liver/liver_surgery_phase4.h"
#include "overlays/sound_action.h"

namespace tandoloop {
namespace {

// Takes 1.5 seconds, less than the 2.0 before cream_delay(), so the shared smear is offstage again
// when the tube is sent home.
ActionPtr soak_in() { return sequence(wait(0.5), fade_out(1.0), place(kOffstage)); }

}  // namespace

void liver_surgery_phase4::update() {
  // The sets stay full once filled, so it is the change of stage_ that keeps the finish from
  // running again in the next frame.
  if (stage_ == Stage::kLaser && lasered_.all()) finish_laser();
  if (stage_ == Stage::kCream && creamed_.all()) finish_cream();

  // A zap is the same sound started anew in every frame. Only the last start is cut off.
  if (laser_sounding_) {
    laser_sound_ = audio().play("laser (2).mp3");
  } else if (laser_sound_) {
    // The handle is cleared as it is read, so later silent frames don't stop the sound again.
    audio().stop(std::exchange(laser_sound_, 0));
  }
}

void liver_surgery_phase4::finger_up() {
  log_touch();
  OperationLayer::finger_up();
}

// After the work on a spot, the tool goes back by itself, and may be taken from a finger that picked it up
// again.
void liver_surgery_phase4::come_back(Tool& tool, liver::SpotRings& rings) {
  tools_.let_go(tool);
  tools_.step_over();
  tool.start_way_home(*tool.home);
  rings.hide();
  bubble_->hide_grown();
}

// The laser

void liver_surgery_phase4::aim_laser() {
  laser_prompt_.say_once();
  laser_rings_.show();
  // The sores' boxes are compared with a point outside the laser's coordinates, so the beam's
  // middle is converted first. If boxes overlap, the spot with the lowest index is hit.
  const Point aim = laser_->in_hand->to_parent()(beam_->position());
  for (int spot = 0; spot < liver::kSpotCount; ++spot) {
    if (sores_[spot]->box().contains(aim)) return hit_with_laser(spot);
  }
}

void liver_surgery_phase4::hit_with_laser(int spot) {
  laser_rings_.retire(spot);
  sparks_->set_position(sores_[spot]->position());
  sparks_->start();
  tools_.step_runs(*laser_);
  tools_.let_go(*laser_);
  // A sore that is still fading only takes the laser out of the hand.
  if (!lasered_[spot]) burn_off(spot);
}

void liver_surgery_phase4::burn_off(int spot) {
  lasered_.set(spot);
  laser_sounding_ = true;
  beam_->show();
  marks_[spot]->run(together(appear(), fade_in(1.0)));
  sores_[spot]->run(sequence(fade_out(1.0), place(kOffstage)));
  // Keeps the laser at a fixed offset from the mark. For the spot at {233, 525}, it goes to {513,
  // 185}.
  laser_->in_hand->set_position(marks_[spot]->position() + Point{280, -340});

  // Old timers are dropped before new ones are set. If a second sore is hit within two seconds,
  // the earlier leser_delay() would otherwise put out its beam and sparks too soon.
  unschedule(&liver_surgery_phase4::leser_voice_call);
  schedule(&liver_surgery_phase4::leser_voice_call, 0.2);
  unschedule(&liver_surgery_phase4::leser_delay);
  schedule_once(&liver_surgery_phase4::leser_delay, 2.0);
}

void liver_surgery_phase4::leser_voice_call() {
  laser_sounding_ = false;
  audio().stop(laser_sound_);
}

void liver_surgery_phase4::leser_delay() {
  sparks_->stop();
  beam_->hide();
  come_back(*laser_, laser_rings_);
}

void liver_surgery_phase4::finish_laser() {
  stage_ = Stage::kCream;
  tools_.let_go(*laser_);
  liver::lock(*laser_);
  // The last spot's beam and sparks have their own two seconds to run, so the handover to the tube
  // waits as long.
  schedule_once(&liver_surgery_phase4::tool1_compl_call, 2.0);
}

void liver_surgery_phase4::tool1_compl_call() {
  liver::show_panel(*laser_, kLaserHome);
  laser_->stop_pulse();
  celebrate(*content_, kCentre, 10);
  liver::unlock(*tube_);
}

// The cream

void liver_surgery_phase4::drag_tube() {
  cream_rings_.show();
  cream_prompt_.say_once();
  for (int spot = 0; spot < liver::kSpotCount; ++spot) {
    // Here the whole box of the tube counts, not a single point as with the laser. Returning at
    // the first match keeps a drag that touches two marks to one spot.
    if (!creamed_[spot] && marks_[spot]->box().intersects(tube_->in_hand->box())) return cream(spot);
  }
}

void liver_surgery_phase4::cream(int spot) {
  log_debug("Case %d ::", spot);
  // Recorded before anything moves, so that drag_tube() passes over this mark while it is still
  // fading.
  creamed_.set(spot);
  cream_rings_.retire(spot);
  tools_.step_runs(*tube_);
  tools_.let_go(*tube_);

  const Point mark = marks_[spot]->position();
  tube_->move(*tube_->in_hand, sequence(move_to(0.2, mark + Point{100, 50}), rotate_to(0.2, -110),
                                        SoundAction::create("cream.mp3", 0.4)));
  smear_->set_position(mark);
  smear_->run(soak_in());
  marks_[spot]->run(soak_in());
  schedule_once(&liver_surgery_phase4::cream_delay, 2.0);
}

void liver_surgery_phase4::cream_delay() {
  // Undoes the turn of -110 made over the mark, so the tube travels home upright.
  tube_->in_hand->set_rotation(0);
  come_back(*tube_, cream_rings_);
}

void liver_surgery_phase4::finish_cream() {
  stage_ = Stage::kDone;
  tube_->stop_pulse();
  liver::lock(*tube_);
  // The last spot's tube needs two seconds as well. The celebration comes then, and the scene is
  // replaced one second later.
  schedule_once(&liver_surgery_phase4::tool2_compl_call, 2.0);
  schedule_once(&liver_surgery_phase4::replace_scene, 3.0);
}

void liver_surgery_phase4::tool2_compl_call() { celebrate(*content_, kCentre, 10); }

}  // namespace tandoloop
