#pragma once

#include "menus/menu_screen.h"

namespace tandoloop {

// The title screen: the game's name over the waiting room, the play sign, and a radio that switches the
// sound.
class Main_screen_surgry : public MenuScreen, public Makers<Main_screen_surgry> {
 public:
  Main_screen_surgry();

 private:
  void finger_down() override;
  void update() override;
  void go_back() override;

  void add_title();
  void add_play_button();
  void add_radio();
  ParticleSystem* add_stopped_particles(const std::string& file, Point at);

  void bounce_title();
  void switch_radio();
  void start_game();

  void Play_back_music();
  void Sound_particle();
  void showHomePopup() { show_promotions(); }
  void delay_play_btn_action();
  void delay_title_action() { title_locked_ = false; }
  void title_sound_action_call();
  void play_sound_action_call() { audio().stop(play_sound_); }
  void delay_level_screen();

  Sprite* title_ = nullptr;
  Sprite* play_button_ = nullptr;
  // Hidden. It keeps still over the button, while the sign swings.
  Sprite* play_area_ = nullptr;
  Sprite* radio_ = nullptr;
  ParticleSystem* stars_ = nullptr;
  ParticleSystem* notes_ = nullptr;

  bool title_locked_ = true;
  bool voice_allowed_ = true;
  bool play_ready_ = false;
  bool radio_switched_off_ = false;
  SoundId title_voice_ = 0;
  SoundId play_sound_ = 0;
};

}  // namespace tandoloop
