/*
 * Runs the title screen: it settles the language, puts up the title, play sign, language button
 * and radio over the waiting room, and answers taps on them. Touches reach the title and the play
 * sign through flags that timers release, so neither reacts during the opening. Tapping play turns
 * touch off, runs a short flourish and then replaces the scene with the level screen. The radio
 * switches the shared isSoundOn, which the voice, music, notes and play sounds check.
 */
#include "menus/main_screen_surgry.h"

#include <array>

#include "app/demo_class.h"
#include "app/language.h"
#include "app/scenes.h"
#include "app/sounds.h"
#include "menus/motions.h"
#include "menus/waiting_room.h"
#include "overlays/sound_action.h"

namespace tandoloop {
namespace {

using Self = Main_screen_surgry;

constexpr char kTitleVoice[] = "tandoloop.mp3";
constexpr Seconds kTitleVoiceTime = 3.0;

// The language number is the index, so the order must match the language numbering. If
// kLanguageCount grew without a new entry here, the last element would be null.
constexpr std::array<const char*, kLanguageCount> kTitlePictures{
    "qx_Chinese(Simplified).png",
    "qx_French.png",
    "qx_German.png",
    "qx_Spanish.png",
    "qx_Russian.png",
    "qx_Korean.png",
    "qx_Japanese.png",
    "qx_dutch.png",
    "qx_Arabic.png",
    "qx_Hindi.png",
    "QX_title.png",
};

// The stored choice may be any number.
const char* title_picture(int language) {
  // A stored -1, for instance, shows the picture for kEnglish instead of reading outside the
  // array.
  return kTitlePictures[0 <= language && language < kLanguageCount ? language : kEnglish];
}

}  // namespace

Main_screen_surgry::Main_screen_surgry() : MenuScreen("Main_screen_surgry", Home::kYes) {
  run(sequence(wait(1.0), SoundAction::create(kTitleVoice, kTitleVoiceTime)));

  WaitingRoom* room = add(std::make_unique<WaitingRoom>(*this));
  // Has to come before add_title, which picks its picture by LanguageID.
  settle_language_for_title();
  add_title();
  add_play_button();
  add_language_button({1100, 968}, kLanguageButtonScale)->run(bounce_to(3, 1.0, {54, 968}));
  add_radio();
  room->add_people();

  schedule_once(&Self::Play_back_music, 0.3);
  schedule_once(&Self::Sound_particle, 2.0);
  schedule_once(&Self::delay_play_btn_action, 5.0);
  schedule_once(&Self::showHomePopup, 1.5);
}

void Main_screen_surgry::add_title() {
  title_ = add_sprite(*this, title_picture(LanguageID), {.at = {395, 1250}, .z = 2});
  // The entrance takes 0.5 + 3 × 0.5 = 2 seconds, the same as the first wait of the rocking loop
  // below, so the two follow on from each other.
  title_->run(ease(bounce_in_out, sequence(move_to(0.5, Point{395, 830}),
                                           stretch_through(0.5, {{1, 1.2}, {1.2, 1}, {1, 1}}))));
  title_->run(forever(sequence(wait(2), turn_through(0.8, {-5, 5, 0}))));
}

void Main_screen_surgry::add_play_button() {
  play_button_ = add_sprite(*this, "QX_play.png", {.at = {377, 790}, .scale = 0, .anchor = {0.5, 1}});
  // The negative height turns the sign upside down about its top edge, where the anchor is; the
  // next stretch swings it down into place. This ends at 2 + 1 + 2.4 = 5.4 seconds, before the
  // loop's first jump at 6.
  play_button_->run(
      sequence(wait(2), stretch_through(1.0, {{1, -0.3}}), stretch_through(0.8, {{1, 1}, {1, 0.7}, {1, 1}})));
  play_button_->run(forever(sequence(wait(6), jump_in_place(2.5, 20, 3), turn_through(0.5, {5, -5, 0}))));
  stars_ = add_stopped_particles("ColoredStars.plist", {377, 600});
  play_area_ = add_sprite(*this, "QX_play_dumy.png", {.at = {375, 579}, .hidden = true});
}

void Main_screen_surgry::add_radio() {
  radio_ = add_sprite(*this, "QX_radio.png", {.at = {-100, 140}, .z = 10});
  // The radio lands at 1.8 seconds, and Sound_particle starts the notes at 2.0, when it is in
  // place beneath them.
  radio_->run(bounce_to(1, 0.8, {317, 160}));
  radio_->run(forever(sequence(turn_through(0.5, {-15, 15, 0}), wait(2))));
  notes_ = add_stopped_particles("sound2.plist", {317, 129});
}

ParticleSystem* Main_screen_surgry::add_stopped_particles(const std::string& file, Point at) {
  ParticleSystem* particles = add_particles(*this, file, {.at = at, .z = 20});
  particles->stop();
  return particles;
}

void Main_screen_surgry::finger_down() {
  if (touches(title_) && !title_locked_) bounce_title();
  if (touches(radio_)) switch_radio();
  if (touches(play_area_) && play_ready_) start_game();
  answer_language_button();
}

void Main_screen_surgry::bounce_title() {
  title_locked_ = true;
  // Four stretches take 1.2 seconds, and the title unlocks after 1.5. The voice has its own flag
  // for 3 seconds, so a tap in between bounces the title without starting the voice twice.
  title_->run(ease(bounce_out, stretch_through(0.3, {{1, 1.2}, {1, 1}, {1.2, 1}, {1, 1}})));
  if (voice_allowed_ && isSoundOn) {
    voice_allowed_ = false;
    title_voice_ = audio().play(kTitleVoice);
    schedule_once(&Self::title_sound_action_call, kTitleVoiceTime);
  }
  schedule_once(&Self::delay_title_action, 1.5);
}

void Main_screen_surgry::switch_radio() {
  // isSoundOn keeps its old value until switch_sound at the end. True here therefore means that
  // this tap is turning the sound off.
  radio_switched_off_ = isSoundOn;
  if (radio_switched_off_) {
    notes_->stop();
  } else {
    audio().play(kButtonSound);
    notes_->start();
  }
  switch_sound(!isSoundOn);
}

void Main_screen_surgry::start_game() {
  set_touch_enabled(false);
  stars_->start();
  if (isSoundOn) {
    play_ready_ = false;
    play_sound_ = audio().play("play button.mp3");
    audio().play(kCompletionSound);
    schedule_once(&Self::play_sound_action_call, 1.5);
  }
  play_button_->run(jump_in_place(0.5, 10, 2));
  // Leaves time for the half-second jump to finish before the fade begins.
  schedule_once(&Self::delay_level_screen, 0.8);
}

// The notes come back in whichever colour was drawn last.
void Main_screen_surgry::update() {
  // Colours are drawn while the radio is off, with components from 0 to 54. Switching it on ends
  // the drawing, so playing notes keep one colour.
  if (!radio_switched_off_) return;
  std::array<float, 3> color;
  for (float& component : color) component = static_cast<float>(random_number() % 55);
  notes_->set_start_color(color[0], color[1], color[2]);
}

void Main_screen_surgry::go_back() { demoClass::getInstance(); }

void Main_screen_surgry::Play_back_music() {
  if (!isSoundOn) return;
  audio().play_music(kTitleMusic);
  switch_sound(true);
}

void Main_screen_surgry::Sound_particle() {
  if (isSoundOn) notes_->start();
}

void Main_screen_surgry::delay_play_btn_action() {
  // Until this runs, 5 seconds in, taps on the play sign and the title do nothing.
  play_ready_ = true;
  title_locked_ = false;
}

void Main_screen_surgry::title_sound_action_call() {
  voice_allowed_ = true;
  audio().stop(title_voice_);
}

void Main_screen_surgry::delay_level_screen() { director().replace_scene(scenes::level_screen(), fade(0.5)); }

}  // namespace tandoloop
