/*
 * Runs the liver scan as a scene of its own. In each frame that the joystick is steering, the lens
 * moves one step and the spots not yet found are tested against its view. A find fills the bar a
 * little further, and the ninth ends the scan. level_liver_comp is set at the start and again at
 * completion, before the scene pops itself.
 */
#include "operations/liver/blood_bacteria1.h"

#include "app/game_state.h"

namespace tandoloop {
namespace {

constexpr Point kMiddle{385, 510};
// The bar's picture is drawn to look full at nine times this.
constexpr float kPercentPerSpot = 11;

}  // namespace

Blood_Bacteria1::Blood_Bacteria1()
    : SceneLayer("Blood_Bacteria1"),
      spots_(liver::add_sore_liver(*this)),
      lens_(*this, "phase4_Round.png", kMiddle),
      joystick_(
          *this,
          {.centre = {663, 217}, .housing = "phase4_machine_01.png", .housing_scale = 1.2, .reach = 0.65}) {
  level_liver_comp = kScanStarted;
  add_sprite(*this, "phase4_progressbar_01.png", {.at = {403, 958}, .z = 100});
  progress_ =
      put(*this, std::make_unique<ProgressBar>("phase4_progressbar_02.png", ProgressBar::Fills::kRightward),
          {.at = {403, 957}, .z = 100});
  schedule_every_frame(&Blood_Bacteria1::flying);
}

void Blood_Bacteria1::finger_down() {
  if (joystick_.grab(Touch_Point)) audio().play("navigator button tap.mp3");
}

void Blood_Bacteria1::finger_up() {
  log_touch();
  joystick_.release();
}

void Blood_Bacteria1::flying() {
  if (!joystick_.steering()) return;
  // Taken before the move, so the search uses the place where the lens stood. A spot that this
  // step brings into view is found in the next steered frame.
  const Rect view = lens_.box();
  lens_.move(joystick_.step());
  for (int spot = 0; spot < liver::kSpotCount; ++spot) {
    if (!found_[spot] && view.contains(spots_[spot]->position())) find(spot);
  }
}

void Blood_Bacteria1::find(int spot) {
  // Tested before the bit is set, or the first find could never be recognised.
  if (found_.none()) audio().play("oh he has problem here .mp3");
  found_.set(spot);
  // Three finds run the bar to 33, and all nine to 99.
  progress_->run(progress_to(0.5, kPercentPerSpot * found_.count()));
  if (found_.all()) complete();
}

// Reached once, because flying() skips the spots already found and the last bit is therefore set a
// single time. The lens can still be steered during the 1.2 seconds before the scene goes.
void Blood_Bacteria1::complete() {
  level_liver_comp = kScanComplete;
  add_particles(*this, kCompletionBurst, {.at = kMiddle, .z = 10});
  audio().play("tool.mp3");
  schedule_once(&Blood_Bacteria1::replace_scene, 1.2);
}

void Blood_Bacteria1::replace_scene() {
  joystick_.release();
  director().pop_scene();
}

}  // namespace tandoloop
