#pragma once

#include "app/scene_layer.h"
#include "operations/common/tool_drag.h"

namespace tandoloop {

// A layer in which tools are dragged. It brings the settings panel, the hint ring and the hint bubble, and
// hands the finger to its tools, which alone show and hide the panel's buttons.
class StepLayer : public SceneLayer {
 protected:
  struct Setup {
    // For the screen view; none is sent without it.
    std::string_view class_name;
    std::string first_card;
    Point bubble_at{640, 900};
    int bubble_z = 50;
    int hint_z = 50;
    int settings_z = 50;
    ToolDrag::Habits habits;
  };

  explicit StepLayer(const Setup& setup)
      : SceneLayer(setup.class_name),
        content_(add_container(*this)),
        settings_(SettingPanel::add_to(*content_, setup.settings_z)),
        hint_(content_->add(HintAnimation::create(), setup.hint_z)),
        bubble_(
            content_->add(std::make_unique<HintBubble>(setup.first_card, setup.bubble_at), setup.bubble_z)),
        tools_(*settings_, *hint_, *bubble_, setup.habits) {}

  void finger_down() override { pick(); }
  void finger_moved() override { drag(); }
  void finger_up() override { release(); }

  // Hand this finger to the tools.
  bool pick() { return tools_.pick(finger_, Touch_Point); }
  void drag() { tools_.drag(finger_, Touch_Point); }
  void release() { tools_.release(finger_); }

  // Adds a picture to the content.
  Sprite* sprite(const std::string& picture, const Placement& placement) {
    return add_sprite(*content_, picture, placement);
  }

  // Holds the three overlays and all pictures, so that a hand-over can zoom them away as one.
  Layer* const content_;

 private:
  // Shown and hidden by the tools alone.
  SettingPanel* const settings_;

 protected:
  HintAnimation* const hint_;
  HintBubble* const bubble_;
  ToolDrag tools_;
};

}  // namespace tandoloop
