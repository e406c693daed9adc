/*
 * Runs the gear menu. A tap on any of the four buttons reaches ActionOnSettingPanel, which chooses
 * by the button's tag; the gear fans the other three out or folds them back. gear_armed_ and
 * sound_armed_ are latches that a tap clears and a timer sets again, so quick repeated taps are
 * dropped. Living panels are kept in one static list, through which a sound switch redraws the
 * button on each of them.
 */
#include "overlays/setting_panel.h"

#include "app/demo_class.h"
#include "app/scenes.h"
#include "app/sounds.h"

namespace tandoloop {
namespace {

constexpr Point kGearPlace{199, 711 + I5_Height};
constexpr Seconds kSpinTime = 1.0;

const char* sound_picture() { return isSoundOn ? "Vintrel_soundon.png" : "Vintrel_soundof.png"; }

// The incision scene alone holds seven panels, and any of them may switch the sound.
std::vector<SettingPanel*>& every_panel() {
  // Holds plain pointers without owning them: the constructor adds a panel and the destructor
  // erases it, so the list has no dangling entries.
  static std::vector<SettingPanel*> panels;
  return panels;
}

}  // namespace

SettingPanel* SettingPanel::add_to(Node& host, int z) {
  SettingPanel* panel = host.add(create(), z);
  panel->set_position(Point{-140, 250});
  return panel;
}

// Members are initialised in the order of their declaration, so menu_ has to stay ahead of the
// buttons that add_button puts into it, and buttons_ after the three it copies.
SettingPanel::SettingPanel()
    : menu_(add(std::make_unique<Node>())),
      home_(add_button("Vintrel_menu.png", kHome)),
      sound_(add_button(sound_picture(), kSound)),
      share_(add_button("Vintrel_share.png", kShare)),
      buttons_{home_, sound_, share_} {
  // Added last, so that it covers the three that start at the same place. It is not in buttons_,
  // so it is not disabled along with them.
  add_button("Vintrel_setting.png", kGear);
  keep_buttons_from_answering();
  set_scale({1, 0.8});
  every_panel().push_back(this);
}

SettingPanel::~SettingPanel() { std::erase(every_panel(), this); }

MenuItem* SettingPanel::add_button(const std::string& picture, Tag tag) {
  auto button = std::make_unique<MenuItem>(picture, [this](MenuItem& item) { ActionOnSettingPanel(item); });
  button->set_tag(tag);
  return put(*menu_, std::move(button), {.at = kGearPlace});
}

void SettingPanel::ActionOnSettingPanel(const MenuItem& item) {
  switch (item.tag()) {
    case kGear: toggle_open(); break;
    case kHome: go_home(); break;
    case kSound: toggle_sound(); break;
    case kShare: share(); break;
  }
  log_debug("\nisOpenSettingPanel = %d", open_);
}

void SettingPanel::go_home() {
  audio().stop_all_effects();
  director().replace_scene(scenes::level_screen(), cross_fade(1.0));
  audio().play(kButtonSound);
}

void SettingPanel::toggle_sound() {
  if (!std::exchange(sound_armed_, false)) return;
  if (!isSoundOn) play_tap();
  switch_sound(!isSoundOn);
  for (SettingPanel* panel : every_panel()) panel->show_sound();
  schedule_once(&SettingPanel::Sound_Button_Click, 0.5);
}

void SettingPanel::show_sound() { sound_->set_picture(sound_picture()); }

void SettingPanel::share() {
  play_tap();
  textures().clear();
  const Path file = platform().writable_folder / kSharedPicture;
  // The panel is hidden while the picture is taken, so that it does not appear in it, and comes
  // back whether or not the saving worked.
  hide();
  const bool saved = !platform().writable_folder.empty() && director().save_picture(*parent(), file);
  show();
  if (saved) {
    log_debug("Image Captured Successfully");
    demoClass::Open_Share_Sheet();
  } else {
    warn("cannot write " + file.string());
  }
}

void SettingPanel::toggle_open() {
  if (!std::exchange(gear_armed_, false)) return;
  play_tap();
  // A pending call from an earlier fan_out would otherwise enable the buttons of a panel that is
  // folding in.
  unschedule(&SettingPanel::let_buttons_answer);
  keep_buttons_from_answering();
  for (MenuItem* button : buttons_) button->stop_actions();
  open_ = !open_;
  open_ ? fan_out() : fold_in();
  // Outlasts the 1.0 of kSpinTime, so the gear answers again only once the buttons are at rest.
  schedule_once(&SettingPanel::Setting_Button_Click, 1.1);
}

void SettingPanel::fan_out() {
  Point place = kGearPlace;
  for (MenuItem* button : buttons_) {
    // With buttons 100 high, the three come to rest 108, 216 and 324 below the gear.
    place.y -= 1.08f * button->box().height;
    button->run(sequence(together(rotate_by(kSpinTime, 720), move_to(kSpinTime, place)), rotate_to(0, 0)));
  }
  schedule_once(&SettingPanel::let_buttons_answer, kSpinTime);
}

void SettingPanel::fold_in() {
  for (MenuItem* button : buttons_) {
    button->run(
        sequence(together(rotate_by(kSpinTime, -720), move_to(kSpinTime, kGearPlace)), rotate_to(0, 0)));
  }
}

void SettingPanel::play_tap() {
  audio().stop(tap_sound_);
  tap_sound_ = audio().play(kButtonSound);
}

void SettingPanel::let_buttons_answer() {
  for (MenuItem* button : buttons_) button->set_enabled(true);
}

void SettingPanel::keep_buttons_from_answering() {
  for (MenuItem* button : buttons_) button->set_enabled(false);
}

}  // namespace tandoloop
