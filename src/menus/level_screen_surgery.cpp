/*
 * Lets the player pick one of four patients, and moves on to that patient's examination. The
 * constructor sends the buttons in from outside their places with touch off, and timers then bring
 * touch, music and the advertisement. A tap on a patient turns touch off again and schedules the
 * method stored beside the button, which ends in examine(). The home button and the back key both
 * lead to the title screen.
 */
#include "menus/level_screen_surgery.h"

#include "app/demo_class.h"
#include "app/scenes.h"
#include "app/sounds.h"
#include "menus/motions.h"

namespace tandoloop {
namespace {

using Self = Level_screen_surgery;

// The remainder adds 0, 1 or 2: a draw of 7 leaves 1, which makes 3 seconds.
Seconds two_to_four_seconds() { return 2 + random_number() % 3; }

ActionPtr jiggle() { return stretch_through(0.15, {{0.7, 1}, {1, 0.7}, {0.7, 0.8}, {0.8, 0.7}, 0.8}); }

}  // namespace

Level_screen_surgery::Level_screen_surgery() : MenuScreen("Level_screen_surgery", Home::kNo) {
  set_touch_enabled(false);
  audio().stop_all_effects();
  demoClass::QIRPromotion_ShowMoreButton();

  add_sprite(*this, "QX_Main_BG.png", {.at = kCentre});
  add_sprite(*this, "QX_BG_black_Copy.png", {.at = kCentre});
  // Pairs a button with the method that begins its examination. The numbers in the picture names
  // don't follow the phases: picture 01 is the ear and begins Phase_3.
  ear_ = {add_patient_button("QX_FIRST_LEVELS01.png", {-200, 320}, {220, 320}), &Self::Phase_3};
  stomach_ = {add_patient_button("QX_THIRD_LEVELS03.png", {220, 1200}, {220, 725}), &Self::Phase_1};
  heart_ = {add_patient_button("FOURTH_LEVELS04.png", {956, 725}, {556, 725}), &Self::Phase_2};
  liver_ = {add_patient_button("QX_SECOND_LEVELS02.png", {556, -200}, {556, 320}), &Self::Phase_4};
  add_home_button();
  bring_in_language_button();

  schedule(&Self::rand_effect, 3);
  schedule_once(&Self::Display_full_ad, 1.6);
  schedule_once(&Self::play_back_music, 0.5);
  // Touch returns just as the home button lands, at 1.0 + 0.5 seconds. The patients land at 1.8,
  // so they can be tapped during the end of their bounce.
  schedule_once(&Self::Touch_enable, 1.5);
}

Sprite* Level_screen_surgery::add_patient_button(const std::string& picture, Point from, Point to) {
  Sprite* button = add_sprite(*this, picture, {.at = from});
  button->run(bounce_to(0.8, 1.0, to));
  return button;
}

void Level_screen_surgery::add_home_button() {
  home_button_ = add_sprite(*this, "back_button.png", {.at = {65, 1100}, .z = 6, .scale = {0.8, 0.7}});
  home_button_->run(bounce_to(1.0, 0.5, {65, 970}));
  // Both pauses are drawn once, so the loop repeats them unchanged. With 2 and 4 seconds, and five
  // stretches of 0.15, a round lasts 6.75 seconds.
  const Seconds before = two_to_four_seconds();
  const Seconds after = two_to_four_seconds();
  home_button_->run(forever(sequence(wait(before), jiggle(), wait(after))));
}

void Level_screen_surgery::bring_in_language_button() {
  Sprite* button = add_language_button({854, 969}, 0);
  // The button is added at scale 0. It takes its full scale in no time after 0.8 seconds, the
  // moment at which its bounce sets off.
  button->run(sequence(wait(0.8), scale_to(0, kLanguageButtonScale)));
  button->run(bounce_to(0.8, 0.8, {190, 969}));
  button->run(forever(sequence(rotate_to(0.8, -15), rotate_to(0.7, 15), wait(1))));
}

// An operation that pushed a scene leaves its examination on the stack, where nothing leads back to it.
void Level_screen_surgery::arrived() { director().drop_covered_scenes(); }

void Level_screen_surgery::finger_down() {
  log_debug("touch enable...");
  // The first match ends the search, so a touch where two buttons overlap chooses one patient, in
  // this order.
  for (const Patient& patient : {stomach_, heart_, ear_, liver_}) {
    if (!touches(patient.button)) continue;
    choose(patient);
    break;
  }
  answer_language_button();
  if (touches(home_button_)) go_home();
}

void Level_screen_surgery::choose(const Patient& patient) {
  patient.button->stop_actions();
  // The swing lasts 1.7 seconds and the examination begins after 1.0, so the cross-fade covers the
  // end of it.
  patient.button->run(ease(back_in_out, sequence(rotate_to(0.8, -5), rotate_to(0.8, 5), rotate_to(0.1, 1))));
  set_touch_enabled(false);
  schedule_once(patient.begin, 1.0);
  celebrate(*this, patient.button->position(), 10);
  audio().play(kButtonSound);
}

void Level_screen_surgery::go_home() {
  set_touch_enabled(false);
  play_button_sound();
  director().replace_scene(scenes::title(), fade(0.5));
}

void Level_screen_surgery::go_back() {
  audio().stop_all_effects();
  // With the key off, a second press can't ask for the title screen again.
  set_back_key_enabled(false);
  director().replace_scene(scenes::title());
}

void Level_screen_surgery::rand_effect() {
  Seconds delay = 0;
  // Pulses start half a second apart and last one second, so neighbours overlap. The ear's starts
  // at 1.5 and ends at 2.5, before the timer's next round at 3.
  for (const Patient& patient : {stomach_, heart_, liver_, ear_}) {
    patient.button->run(sequence(wait(delay), stretch_through(0.5, {1.1, 1})));
    delay += 0.5;
  }
}

void Level_screen_surgery::Touch_enable() {
  log_debug("function call");
  set_touch_enabled(true);
}

void Level_screen_surgery::Display_full_ad() { demoClass::ShowFullScreenAd(); }

void Level_screen_surgery::play_back_music() { play_surgery_music(); }

void Level_screen_surgery::Phase_1() { examine(scenes::stomach_examination()); }

void Level_screen_surgery::Phase_2() { examine(scenes::heart_examination()); }

void Level_screen_surgery::Phase_3() { examine(scenes::ear_examination()); }

void Level_screen_surgery::Phase_4() { examine(scenes::liver_examination()); }

void Level_screen_surgery::examine(ScenePtr examination) {
  director().replace_scene(std::move(examination), cross_fade(1.0));
  demoClass::QIRPromotion_HideMoreButton();
}

}  // namespace tandoloop
