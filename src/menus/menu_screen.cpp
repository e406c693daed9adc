/*
 * Gives the menu screens their language button and decides what the back key does. While the popup
 * is open the key closes it; otherwise the key goes to the subclass's go_back(). The popup is
 * found again by its tag, and isMultiLanguagePopupOpen is the shared record of whether it is up.
 */
#include "menus/menu_screen.h"

#include "app/demo_class.h"
#include "app/sounds.h"
#include "menus/language_selection.h"

namespace tandoloop {
namespace {

constexpr int kPopupZ = 50000;
constexpr int kPopupTag = 2373;

}  // namespace

MenuScreen::MenuScreen(std::string_view class_name, Home home) : SceneLayer(class_name), home_(home) {
  // A popup may have gone down with the last screen, unclosed.
  isMultiLanguagePopupOpen = false;
}

void MenuScreen::play_button_sound() {
  if (isSoundOn) audio().play(kButtonSound);
}

Sprite* MenuScreen::add_language_button(Point at, Scale scale) {
  return language_button_ = add_sprite(*this, "qx_btn_multi.png", {.at = at, .z = 5, .scale = scale});
}

void MenuScreen::answer_language_button() {
  if (!touches(language_button_)) return;
  demoClass::QIRPromotion_HideMoreButton();
  play_button_sound();
  add(LanguageSelection::create(), kPopupZ)->set_tag(kPopupTag);
}

void MenuScreen::show_promotions() const {
  demoClass::QIRPromotion_ShowHomeScreenPopup(home_ == Home::kYes);
  demoClass::QIRPromotion_ShowMoreButton();
}

void MenuScreen::back_key_pressed() {
  // Reads and clears the flag in one step. This path removes the popup without its close(), which
  // would otherwise clear it.
  if (!std::exchange(isMultiLanguagePopupOpen, false)) return go_back();
  show_promotions();
  if (Node* popup = child_tagged(kPopupTag)) popup->remove();
}

}  // namespace tandoloop
