/*
 * Sets up the healed patient's card, starts its sounds and movements together, and leaves for the
 * level screen half a second after the button is touched.
 */
#include "operations/common/result_card.h"

#include "app/scenes.h"
#include "app/sounds.h"
#include "overlays/setting_panel.h"

namespace tandoloop {

ResultCard::ResultCard(const Setup& setup)
    : SceneLayer(setup.class_name),
      done_button_(add_sprite(*this, "Done_Button.png", {.at = {384, 170}, .z = 10})),
      patient_(*this, setup.look) {
  // Added after the button and the patient, so it needs the negative z to lie behind them.
  add_sprite(*this, "Surgery_Successfully_Done_ipad.jpg", {.at = kCentre, .z = -1});
  add_particles(*this, "PhaseCompleteParticle.plist", {.at = kCentre, .z = 30});
  SettingPanel::add_to(*this, 500);
  for (const std::string& sound : setup.sounds) audio().play(sound);

  std::invoke(setup.first_move, patient_);
  // Scheduled on the patient, not on the card, because these are the patient's own methods.
  patient_.schedule_once(&Patient_Character::Ease_Happy, setup.happy_after);
  patient_.start_blinking();
  patient_.start_idling();
  patient_.schedule(&Patient_Character::Breath_Animation, 3.5);
  patient_.schedule_once(&Patient_Character::Eye_Close, 1.0);
}

void ResultCard::finger_down() {
  if (!touches(done_button_)) return;
  audio().play(kButtonSound);
  schedule_once(&ResultCard::replace_Scene, 0.5);
}

void ResultCard::replace_Scene() { director().replace_scene(scenes::level_screen(), cross_fade(1.0)); }

}  // namespace tandoloop
