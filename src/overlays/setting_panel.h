#pragma once

#include <array>

#include "app/game_state.h"
#include "app/scene_layer.h"
#include "engine/menu_item.h"

namespace tandoloop {

// The gear in the top left corner, and the three buttons that spin out from behind it: home, sound and share.
// All panels show the same sound setting: a switch on one is shown on every other at once.
class SettingPanel : public Layer, public Makers<SettingPanel> {
 public:
  // Adds a panel at its usual place. The share button takes a picture of `host`.
  static SettingPanel* add_to(Node& host, int z);

  SettingPanel();
  ~SettingPanel() override;

  // Hides the four buttons, as while a tool is held, or shows them again. They keep their state meanwhile.
  // In a step, ToolDrag alone calls these.
  void hide_buttons() { menu_->hide(); }
  void show_buttons() { menu_->show(); }

 private:
  enum Tag { kGear = 1000, kHome, kSound, kShare };

  MenuItem* add_button(const std::string& picture, Tag tag);
  void ActionOnSettingPanel(const MenuItem& item);
  void go_home();
  void toggle_sound();
  void show_sound();
  void share();
  void toggle_open();
  void fan_out();
  void fold_in();
  void play_tap();

  // Home, sound and share answer taps only once they have spun out.
  void let_buttons_answer();
  void keep_buttons_from_answering();
  void Setting_Button_Click() { gear_armed_ = true; }
  void Sound_Button_Click() { sound_armed_ = true; }

  Node* menu_;
  MenuItem* home_;
  MenuItem* sound_;
  MenuItem* share_;
  // Those three, from the top down.
  std::array<MenuItem*, 3> buttons_;
  SoundId tap_sound_ = 0;
  bool open_ = false;
  bool gear_armed_ = true;
  bool sound_armed_ = true;
};

}  // namespace tandoloop
