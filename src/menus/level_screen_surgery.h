#pragma once

#include "menus/menu_screen.h"

namespace tandoloop {

// The screen on which the player picks a patient. Every operation starts and ends here.
class Level_screen_surgery : public MenuScreen, public Makers<Level_screen_surgery> {
 public:
  Level_screen_surgery();

 private:
  struct Patient {
    Sprite* button;
    void (Level_screen_surgery::*begin)();
  };

  void arrived() override;
  void finger_down() override;
  void go_back() override;

  Sprite* add_patient_button(const std::string& picture, Point from, Point to);
  void add_home_button();
  void bring_in_language_button();

  void choose(const Patient& patient);
  void go_home();
  void examine(ScenePtr examination);

  // Sends a pulse once round the four buttons.
  void rand_effect();
  void Touch_enable();
  void Display_full_ad();
  void play_back_music();

  // The stomach, heart, ear and liver examinations.
  void Phase_1();
  void Phase_2();
  void Phase_3();
  void Phase_4();

  Patient stomach_{};
  Patient heart_{};
  Patient ear_{};
  Patient liver_{};
  Sprite* home_button_ = nullptr;
};

}  // namespace tandoloop
