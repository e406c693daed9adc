#pragma once

#include "app/scene_layer.h"
#include "engine/menu_item.h"

namespace tandoloop {

// The popup with a button for each language. Its veil takes every touch from the screen behind it.
// isMultiLanguagePopupOpen is true from its making until it removes itself.
class LanguageSelection : public Layer, public Makers<LanguageSelection> {
 public:
  LanguageSelection();

  void touch_ended(const Touch& touch) override { log_debug("X==%f ,%f", touch.at.x, touch.at.y); }

 private:
  // A language's item has the language's number for its tag.
  enum Tag { kVeil = 1000, kClose };

  MenuItem* add_item(const std::string& picture, int tag, const Placement& placement);
  void Button_TouchMethod(const MenuItem& item);
  void close();
  void choose(int language);
};

}  // namespace tandoloop
