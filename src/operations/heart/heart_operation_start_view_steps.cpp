/*
 * Carries the heart operation from the closing of the first clamp to the last rub of cream. A step
 * puts its tool away, changes the picture of the artery and offers the next tool. The two cuts
 * take a drag and then a tap, so cuts_ goes from due to placed in move_scissors() and onwards in
 * finger_down(). The rubs run on timers, and rubs_ tells the shared callback whether the cream is
 * needed again. State has to be advanced before the helpers run, because they read it.
 */
#include "app/sounds.h"
#include "operations/heart/heart_operation_start_view.h"

namespace tandoloop {
namespace {

// The second spot is the first one shifted by its own size on both axes, so the two meet at a
// corner. Blades held there can intersect both, and cuts_ decides which spot counts.
constexpr Rect kFirstCutSpot{370, 780, 50, 50};
constexpr Rect kSecondCutSpot{420, 830, 50, 50};
constexpr Point kNewTubeMiddle{380, 790};

ActionPtr scissors_pulse() { return pulse(0.5, 0.9, 0.8); }

ActionPtr cream_pulse() { return pulse(0.5, 1, 0.9); }

}  // namespace

void Heart_Operation_Start_View::finger_down() {
  // The placed scissors come first, since their hidden tray may lie over them.
  if (!cut_waits_for_tap() || !touches(placed_scissors_.front)) {
    // With no cut waiting, or with the finger off the placed scissors, this is an ordinary attempt
    // to take up a tool.
    pick();
  } else if (cuts_ == Cuts::kFirstPlaced) {
    make_first_cut();
  } else {
    make_second_cut();
  }
}

void Heart_Operation_Start_View::finger_moved() {
  log_touch(" POSX --> %3.0f , POSY-->%3.0f  ");
  OperationLayer::finger_moved();
}

void Heart_Operation_Start_View::set_first_clamp() {
  close_clamp(*first_clamp_, placed_first_clamp_, {430, 850});
  second_clamp_->offer(pulse(0.5, 1.1, 1));
}

void Heart_Operation_Start_View::set_second_clamp() {
  close_clamp(*second_clamp_, placed_second_clamp_, {340, 740});
  scissors_->offer(scissors_pulse());
  bubble_->put_away();
  audio().play("cut the artery.mp3");
}

// Swaps the dragged clamp for the two halves that lie over and under the artery. The tool is
// withdrawn here, and its tray is seen again when take_clamp_off() sends it home from the artery.
void Heart_Operation_Start_View::close_clamp(Tool& clamp, const Halves& placed, Point burst_at) {
  clamp.tray->hide();
  clamp.withdraw();
  placed.set_visible(true);
  burst(burst_at);
}

// Where the ring shows at each stage of the cuts.
std::optional<Point> Heart_Operation_Start_View::scissors_ring() const {
  // A due stage marks the place to drag to, and a placed stage marks the scissors to tap. After
  // the second cut there is nothing left to point at.
  switch (cuts_) {
    case Cuts::kFirstDue: return Point{360, 760};
    case Cuts::kFirstPlaced: return Point{480, 720};
    case Cuts::kSecondDue: return Point{405, 815};
    case Cuts::kSecondPlaced: return Point{490, 760};
    case Cuts::kDone: return std::nullopt;
  }
  // Each enumerator has returned above. This covers a value outside the enum, where running off
  // the end would be undefined.
  return std::nullopt;
}

// While a cut waits for its tap, the ring stays at the placed scissors, and a tray that is let go flies back
// unseen. The card stays up until both cuts are made.
Release Heart_Operation_Start_View::release_scissors() const {
  // This is a copy, so the unseen way applies to this release and leaves the tool's own home as it
  // was.
  WayHome way = *scissors_->home;
  if (cut_waits_for_tap()) way.goes = WayHome::Goes::kUnseenTray;
  return {.way = way, .keeps_card = cuts_ != Cuts::kDone, .keeps_ring = cut_waits_for_tap()};
}

// Until its tap, a placed cut keeps the scissors off the other spot.
bool Heart_Operation_Start_View::over_cut_spot() const {
  // With the first cut placed, blades over the second spot alone give false, while blades over the
  // first still give true.
  const Rect blades = scissors_->tray->box();
  return blades.intersects(kFirstCutSpot) ||
         (blades.intersects(kSecondCutSpot) && cuts_ != Cuts::kFirstPlaced);
}

// The scissors stay in the hand on the first cut, and leave it on the second.
void Heart_Operation_Start_View::move_scissors() {
  // One call can't place both cuts: the first branch leaves kFirstPlaced, while the second needs
  // kSecondDue, which the tap in make_first_cut() sets.
  const Rect blades = scissors_->tray->box();
  if (blades.intersects(kFirstCutSpot) && cuts_ == Cuts::kFirstDue) {
    cuts_ = Cuts::kFirstPlaced;
    place_scissors({410, 725});
  }
  if (blades.intersects(kSecondCutSpot) && cuts_ == Cuts::kSecondDue) {
    cuts_ = Cuts::kSecondPlaced;
    place_scissors({435, 770});
    for (Sprite* half : placed_scissors_.both()) half->run(rotate_to(0.2, 0));
    // cuts_ is already kSecondPlaced here, so release_scissors() now answers with the unseen way
    // home and keeps the ring on the scissors.
    tools_.let_go(*scissors_);
  }
}

// cuts_ must already be at a placed stage. The ring's point is read from it, and in kDone there
// would be no point to dereference.
void Heart_Operation_Start_View::place_scissors(Point at) {
  audio().play("Scissor cut.mp3");
  scissors_->tray->hide();
  placed_scissors_.set_visible(true);
  for (Sprite* half : placed_scissors_.both()) half->run(move_to(0.2, at));
  hint_->RoundHint(*scissors_ring());
}

void Heart_Operation_Start_View::make_first_cut() {
  cuts_ = Cuts::kSecondDue;
  // The tray is brought to the placed scissors before snip() starts it home, so the flight begins
  // at the cut.
  scissors_->tray->set_position(placed_scissors_.front->position());
  snip(*first_cut_mark_, {355, 760});
  // This has to follow snip(), which stops the scissors' pulse.
  scissors_->start_pulse(scissors_pulse());
  audio().play("make another cut also .mp3");
}

void Heart_Operation_Start_View::make_second_cut() {
  cuts_ = Cuts::kDone;
  scissors_->tray->set_scale(kScissorsScale);
  snip(*second_cut_mark_, {400, 820});
  // The delay equals the 0.5 seconds that snip() gives the scissors to get home, so they are
  // withdrawn as they arrive.
  schedule_once(&Heart_Operation_Start_View::Tool3_Complete, 0.5);
  bubble_->put_away();
  audio().play("hmm time to insert a small tube .mp3");
  new_tube_->start_pulse(pulse(0.5, 1.7, 1.5));
}

// The common end of both cuts: the placed scissors give way to the cut's mark, and the tray sets
// off home. The caller advances cuts_ first and sees to whatever comes next.
void Heart_Operation_Start_View::snip(Sprite& mark, Point burst_at) {
  audio().play(kPickUpSound);
  placed_scissors_.set_visible(false);
  mark.show();
  hint_->HideRoundHint();
  scissors_->stop_pulse();
  scissors_->start_way_home({scissors_->home->to, 0.5});
  burst(burst_at);
}

// Scissors that were caught on their way back stay in the hand until they are let go.
void Heart_Operation_Start_View::Tool3_Complete() {
  scissors_->withdraw();
  // Its pulse began with the second cut.
  new_tube_->offer(nullptr);

  // The new picture shows the artery already cut, so the separate marks and the blockage go, and
  // the placed clamps are shifted to suit it.
  artery_->set_picture("Heart_View_Start_Heart_pipe_Cut.png");
  for (Sprite* gone : {first_cut_mark_, second_cut_mark_, blockage_}) gone->hide();
  placed_second_clamp_.set_position({410, 680});
  placed_first_clamp_.set_position({380, 890});
  log_debug("schedule call.......");
}

void Heart_Operation_Start_View::lay_new_tube() {
  new_tube_->tray->hide();
  sprite("Heart_View_Start_Newpipe.png", {.at = {385, 785}, .z = 3, .scale = {0.81, 0.9}, .rotation = 255})
      ->set_flipped(true);
  take_clamp_off(*first_clamp_, placed_second_clamp_);
  take_clamp_off(*second_clamp_, placed_first_clamp_);
  burst(kNewTubeMiddle);
  cream_->offer(cream_pulse());
  bubble_->put_away();
  audio().play("let me apply some empty septic cream .mp3");
}

// Hides the placed halves and lets the tray take over from the position of the front one. The
// position is set before the flight starts, or the tray would leave from wherever it was last.
void Heart_Operation_Start_View::take_clamp_off(Tool& clamp, const Halves& from) {
  from.set_visible(false);
  clamp.tray->set_position(from.front->position());
  clamp.start_way_home({clamp.home->to, 0.5, back_out});
}

void Heart_Operation_Start_View::rub_first_end() {
  rubs_ = Rubs::kSecondDue;
  // Touch stays off until Set_Touch_True() runs two seconds later, so the second rub can't start
  // before then.
  set_touch_enabled(false);
  rub({450, 710}, {400, 730}, 0.8);
}

void Heart_Operation_Start_View::rub_second_end() {
  // Set before rub() so that its timer finds kDone and doesn't offer the cream a third time.
  rubs_ = Rubs::kDone;
  tools_.step_runs(*cream_);
  smear_->set_position({395, 820});
  smear_->set_rotation(-80);
  rub({490, 760}, {455, 790}, 1.0);
  // Counted from the start of the rub, touch returns at 2.0 seconds, the burst and the end of the
  // step come at 2.5, and the scene changes at 3.5. The smear needs 0.5 + 1.0 + 0.8 + 1.0 = 3.3
  // seconds, so it is gone by then.
  schedule_once(&Heart_Operation_Start_View::Tube_Opactity_Less, 2.5);
  schedule_once(&Heart_Operation_Start_View::Scene_Replace, 3.5);
}

void Heart_Operation_Start_View::rub(Point from, Point to, Seconds fade_time) {
  bubble_->put_away();
  cream_sound_ = audio().play("cream.mp3", Play::kLooped);
  // The turn takes 0.2 seconds, the two strokes there and back 2.0, and the way home 0.4, which
  // makes 2.6. The sound therefore stops at 2.0, during the last stroke.
  cream_->move(*cream_->tray, sequence(place(from), rotate_to(0.2, -90),
                                       repeat(2, sequence(move_to(0.5, to), move_to(0.5, from))),
                                       together(move_to(0.4, cream_->home->to), rotate_to(0.4, 0))));
  // A quick hand begins the second rub while the first smear is still fading.
  smear_->stop_actions();
  // A fade that was stopped halfway leaves the smear partly visible, so it is cleared before it
  // fades in again.
  smear_->set_opacity(0);
  smear_->run(sequence(appear(), wait(0.5), fade_in(1.0), wait(0.8), fade_out(fade_time), vanish()));
  schedule_once(&Heart_Operation_Start_View::Set_Touch_True, 2.0);
  schedule_once(&Heart_Operation_Start_View::Tube_Particle, 2.5);
}

void Heart_Operation_Start_View::Set_Touch_True() {
  set_touch_enabled(true);
  // The first rub's loop is stopped in the same call that allows touch again, before a second rub
  // can overwrite cream_sound_.
  audio().stop(cream_sound_);
  if (rubs_ != Rubs::kDone) cream_->offer(cream_pulse());
}

void Heart_Operation_Start_View::Tube_Particle() { burst(kNewTubeMiddle); }

// Closes the step that rub_second_end() opened with step_runs(), and takes the cream away one
// second before the scene changes.
void Heart_Operation_Start_View::Tube_Opactity_Less() {
  cream_->withdraw();
  tools_.step_over();
}

}  // namespace tandoloop
