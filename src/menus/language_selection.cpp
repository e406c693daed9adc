/*
 * Builds the language popup from a veil, a close button and one item per language, and acts on the
 * tap. The items share one handler, which tells them apart by tag. A language tap first closes the
 * popup, then stores the choice and replaces the scene with a new title screen, which reads the
 * language as it is built.
 */
#include "menus/language_selection.h"

#include <array>

#include "app/demo_class.h"
#include "app/google_analytics.h"
#include "app/language.h"
#include "app/scenes.h"
#include "app/sounds.h"

namespace tandoloop {
namespace {

constexpr std::array<float, 3> kColumns{180, 380, 580};
constexpr std::array<float, 4> kRows{740, 570, 400, 240};

// Fills the grid row by row: language 4 has remainder 1 and quotient 1, which gives {380, 570}.
// There are twelve places, so numbers must stay within 0 to 11.
Point place_of(int language) {
  return {kColumns[language % kColumns.size()], kRows[language / kColumns.size()]};
}

}  // namespace

LanguageSelection::LanguageSelection() {
  GoogleAnalytics::sendScreen("Tandoloop_LanguageSelection");
  isMultiLanguagePopupOpen = true;
  demoClass::QIRPromotion_HideMoreButton();
  set_touch_enabled(true);

  MenuItem* veil = add_item("Complete_PopupBg1.png", kVeil, {.at = kCentre});
  veil->add(std::make_unique<Sprite>("PopUp_Box.png"))->set_position(veil->size().centre());
  add_item("PopUp_Close.png", kClose, {.at = {675, 850}, .scale = {1, 0.8}});
  for (int language = 0; language < kLanguageCount; ++language) {
    add_item("Language_" + std::to_string(language) + ".png", language,
             {.at = place_of(language), .scale = {0.6, 0.55}});
  }
}

MenuItem* LanguageSelection::add_item(const std::string& picture, int tag, const Placement& placement) {
  auto item = std::make_unique<MenuItem>(picture, [this](MenuItem& tapped) { Button_TouchMethod(tapped); });
  item->set_tag(tag);
  return put(*this, std::move(item), placement);
}

void LanguageSelection::Button_TouchMethod(const MenuItem& item) {
  if (item.tag() == kVeil) return;
  close();
  if (item.tag() != kClose) choose(item.tag());
}

void LanguageSelection::close() {
  isMultiLanguagePopupOpen = false;
  audio().play(kButtonSound);
  demoClass::QIRPromotion_ShowMoreButton();
  remove();
}

void LanguageSelection::choose(int language) {
  choose_language(language);
  director().replace_scene(scenes::title());
  demoClass::My_LanguageCodeIs(LanguageID);
}

}  // namespace tandoloop
