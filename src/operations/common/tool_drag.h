#pragma once

#include <deque>

#include "operations/common/hint_bubble.h"
#include "operations/common/tool.h"
#include "overlays/hint_animation.h"
#include "overlays/setting_panel.h"

namespace tandoloop {

// The touch pattern of every step: pick a ready tool up, have it follow the finger, and either meet the
// target or go back to the tray. One tool is held at a time.
class ToolDrag {
 public:
  ToolDrag(SettingPanel& settings, HintAnimation& hint, HintBubble& bubble)
      : settings_(settings), hint_(hint), bubble_(bubble) {}

  // Tools are tried in the order in which they were added. The pointer stays valid.
  Tool* add(Tool tool) { return &tools_.emplace_back(std::move(tool)); }

  // Picks up the first ready tool under the finger, with the tap sound, its card and its ring.
  bool pick(Point finger);
  // Hides the settings buttons, moves the held tool and tests its target. A hit shows the buttons again,
  // hides the ring and lets go of the tool; the bubble stays.
  void drag(Point finger);
  // Puts the bubble and the ring away, shows the settings buttons, and sends the held tool home.
  void release();

  // The held tool, or null.
  Tool* held() const { return held_; }
  // Takes a tool in hand or, with null, lets go of it, and does nothing else.
  void set_held(Tool* tool) { held_ = tool; }

 private:
  void hit(Tool& tool);

  SettingPanel& settings_;
  HintAnimation& hint_;
  HintBubble& bubble_;
  std::deque<Tool> tools_;
  Tool* held_ = nullptr;
};

}  // namespace tandoloop
