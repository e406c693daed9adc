#pragma once

#include "app/scene_layer.h"

namespace tandoloop {

// What the title screen and the level screen share: the language button, and the popup that it opens.
class MenuScreen : public SceneLayer {
 protected:
  // Whether the Java side takes the screen for the game's home screen.
  enum class Home { kNo, kYes };

  MenuScreen(std::string_view class_name, Home home);

  // The language button's picture is round at this scale.
  static constexpr Scale kLanguageButtonScale{1, 0.8};

  // The click of a button, unless sound is off.
  static void play_button_sound();

  Sprite* add_language_button(Point at, Scale scale);
  // Opens the popup if the finger is on the language button.
  void answer_language_button();
  // Lets the Java side show what it adds to a menu screen.
  void show_promotions() const;

  // The back key, while no popup is open.
  virtual void go_back() = 0;

 private:
  void back_key_pressed() final;
  void finger_moved() final { log_touch(" POSX*%3.0f , POSY*%3.0f  "); }

  Home home_;
  Sprite* language_button_ = nullptr;
};

}  // namespace tandoloop
