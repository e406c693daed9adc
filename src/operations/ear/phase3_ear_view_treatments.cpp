/*
 * Carries out the five treatments of the ear close-up, each of which ends by moving step_ on.
 * Laser, cream and spray share one pattern: a move tests the untreated spots against the probe, a
 * spot that is met is marked before its effects run, and the last one sends the tool away and
 * calls finish. The plucker instead takes germs one at a time from the ear to the tray. The
 * suction, once started, runs by timers alone.
 */
#include <algorithm>

#include "app/sounds.h"
#include "operations/ear/phase3_ear_view.h"
#include "overlays/sound_action.h"

namespace tandoloop {
namespace {

// The spot of each kind that earns a word of praise.
constexpr std::size_t kPraisedSpot = 1;

void praise() { audio().play("hmm good .mp3"); }

// Keeps a tool for a second where its work ended before it leaves. The spray's tray waits the same
// second before it appears.
ActionPtr linger_and_leave(Point to) { return sequence(wait(1.0), move_to(0.1, to)); }

}  // namespace

void phase3_EarView::suck_fluid() {
  // Paired with step_over in Watertool_action, two seconds later.
  tools_.step_runs(*suction_);
  bubble_->put_away();
  suction_->in_hand->set_position({579, 225});
  fluid_->run(animate(0.35, {"EarView_water_1.png", "EarView_water_2.png", "EarView_water_3.png"}));
  // The three actions run side by side. The fluid is gone after 1.2 seconds, well before the
  // timers at 2.0 close the step.
  fluid_->run(sequence(wait(1.2), vanish()));
  fluid_->run(SoundAction::create("water suck.mp3", 1.5));
  // In this order, since the prompt reads the step that the first one sets.
  schedule_once(&phase3_EarView::Watertool_action, 2.0);
  schedule_once(&phase3_EarView::tool_hintAction, 2.0);
}

void phase3_EarView::Watertool_action() {
  completion_->ResetParticle(false, {500, 387}, 0.3);
  suction_->start_way_home(*suction_->home);
  suction_->withdraw();
  tools_.step_over();
  step_ = Step::kLaser;
}

void phase3_EarView::switch_laser_on() {
  laser_sound_ = audio().play("laser (2).mp3", Play::kLooped);
  ring_untreated(pimples_);
}

void phase3_EarView::move_laser() {
  Sprite* laser = laser_->in_hand;
  // With the laser at a height of 500, a touch at (300, 720) puts it at (300, 500).
  if (Touch_Point.y >= kLaserCeiling) laser->set_position({Touch_Point.x, laser->position().y});
  for (std::size_t i = 0; i < pimples_.size(); ++i) {
    // The probe can stay on a pimple over many moves, so without the first test it would be burnt
    // again at each of them.
    if (!pimples_[i].treated && probe_touches(pimples_[i])) burn_pimple(i);
  }
}

void phase3_EarView::burn_pimple(std::size_t index) {
  mark_treated(pimples_, index);
  Sprite* pimple = pimples_[index].sprite;
  pimple->stop_actions();
  pimple->run(scale_to(0.5, 0));
  pops_[index]->EventParticle(false, pimple->position(), 0.6);
  if (!std::ranges::all_of(pimples_, &Spot::treated)) return;

  // Praise stands after the test for the last pimple, so it is heard here only when index 1 is
  // burnt after index 0.
  if (index == kPraisedSpot) praise();
  // The sound was started as a loop and does not end by itself.
  audio().stop(laser_sound_);
  laser_->move(*laser_->in_hand, linger_and_leave({100000, 1}));
  laser_->tray->show();
  finish(*laser_, Step::kCream, /*prompt_after=*/2.0, /*burst_after=*/2.0);
}

void phase3_EarView::move_cream() {
  for (std::size_t i = 0; i < cuts_.size(); ++i) {
    if (!cuts_[i].treated && probe_touches(cuts_[i])) soothe_cut(i);
  }
}

void phase3_EarView::soothe_cut(std::size_t index) {
  constexpr Scale kSmear{0.5, 0.65}, kSwollenSmear{0.6, 0.75};
  mark_treated(cuts_, index);
  audio().play("cream.mp3");
  Sprite* cut = cuts_[index].sprite;
  cut->stop_actions();
  cut->run(sequence(wait(1.5), scale_to(0.1, 0)));
  smears_[index]->show();
  // The smear lasts 2.7 seconds: 0.6 to grow, two swellings of a second each and 0.1 to vanish.
  // The cut shrinks away between 1.5 and 1.6 seconds, while the smear is still there.
  smears_[index]->run(sequence(scale_to(0.6, kSmear),
                               repeat(2, sequence(scale_to(0.5, kSwollenSmear), scale_to(0.5, kSmear))),
                               scale_to(0.1, 0)));
  pops_[index]->EventParticle(false, cut->position(), 2.2);
  cream_->in_hand->run(sequence(scale_to(0.5, {0.8, 1}), scale_to(0.5, 1)));
  if (index == kPraisedSpot) praise();
  if (!std::ranges::all_of(cuts_, &Spot::treated)) return;

  cream_->start_way_home(*cream_->home);
  finish(*cream_, Step::kPlucker, /*prompt_after=*/4.0, /*burst_after=*/4.0);
}

// Hides the old picture before it shows the new one, so that a move to the place where the germ
// already is leaves it visible; let_germs_go relies on this. The index expression in the second
// line also stores the new place.
void phase3_EarView::Germ::move(Place to) {
  shown[place]->hide();
  shown[place = to]->show();
  marker->hide();
}

void phase3_EarView::mark_germs() {
  for (const Germ& germ : germs_) germ.marker->set_visible(germ.place == Germ::kOnEar);
}

void phase3_EarView::move_plucker() {
  // Looked up afresh at each use, because pluck changes a germ's place inside the loop. The break
  // then keeps a second germ on the ear when the probe meets two at once.
  const auto carried = [this] { return std::ranges::find(germs_, Germ::kCarried, &Germ::place); };
  const auto probe_meets = [this](const Node* node) { return probe_->box().intersects(node->box()); };
  for (Germ& germ : germs_) {
    if (carried() != germs_.end()) break;
    if (germ.place == Germ::kOnEar && probe_meets(germ.shown[Germ::kOnEar])) pluck(germ);
  }
  if (carried() != germs_.end() && probe_meets(germ_tray_)) drop_in_tray(*carried());
}

void phase3_EarView::pluck(Germ& germ) {
  audio().play("plucker.mp3");
  germ.move(Germ::kCarried);
  // The tray may still be leaving after the drop before, and two moves at once would pull it both
  // ways.
  germ_tray_->stop_actions();
  germ_tray_->run(move_to(0.3, {128, 273}));
}

void phase3_EarView::drop_in_tray(Germ& germ) {
  audio().play("germs put in plate.mp3");
  germ.move(Germ::kInTray);
  germ_tray_->stop_actions();
  germ_tray_->run(sequence(wait(0.5), move_to(0.3, kGermTrayAway)));
  praise();
  event_complete();
  if (!std::ranges::all_of(germs_, [](const Germ& each) { return each.place == Germ::kInTray; })) return;

  plucker_->start_way_home(*plucker_->home);
  finish(*plucker_, Step::kSpray, /*prompt_after=*/2.5, /*burst_after=*/2.5);
}

void phase3_EarView::event_complete() {
  audio().play(kCompletionSound);
  last_pop_.set(add_particles(*content_, kPopBurst, {.at = {150, 270}, .z = 50}));
}

void phase3_EarView::let_germs_go() {
  for (Germ& germ : germs_) germ.move(germ.place == Germ::kInTray ? Germ::kInTray : Germ::kOnEar);
  // Its way in takes longer than this way out, and would leave it standing there.
  germ_tray_->stop_actions();
  germ_tray_->run(move_to(0.15, {-300, 273}));
}

void phase3_EarView::move_spray() {
  for (std::size_t i = 0; i < dust_.size(); ++i) {
    // Stricter than probe_touches: the middle of the speck itself must lie inside the probe's box.
    if (!dust_[i].treated && probe_->box().contains(dust_[i].sprite->position())) spray_dust(i);
  }
}

void phase3_EarView::spray_dust(std::size_t index) {
  mark_treated(dust_, index);
  audio().play("spray.mp3");
  last_spray_cloud_.set(
      add_particles(*spray_->in_hand, "CleaningSpre.plist", {.at = {15, 180}, .z = 50, .rotation = 225}));
  dust_[index].sprite->run(scale_to(0.5, 0));
  if (index == kPraisedSpot) praise();
  if (!std::ranges::all_of(dust_, &Spot::treated)) return;

  spray_->move(*spray_->in_hand, linger_and_leave({10000, 1}));
  spray_->tray->run(sequence(wait(1.0), appear()));
  finish(*spray_, Step::kHandOver, /*prompt_after=*/2.0, /*burst_after=*/1.0);
}

}  // namespace tandoloop
