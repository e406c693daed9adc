#pragma once

#include <algorithm>

#include "engine/sprite.h"

namespace engine {

// A picture that is uncovered from its left or its lower edge as the percentage rises. It starts empty.
class ProgressBar : public Sprite {
 public:
  enum class Fills { kRightward, kUpward };

  ProgressBar(const std::string& picture, Fills fills) : Sprite(picture), fills_(fills) {}

  float percent() const { return percent_; }
  void set_percent(float percent) { percent_ = std::clamp(percent, 0.f, 100.f); }

 private:
  void draw(Pass& pass, const Transform& to_window) const override {
    Size part = size();
    (fills_ == Fills::kRightward ? part.width : part.height) *= percent_ / 100;
    draw_part(part, pass, to_window);
  }

  Fills fills_;
  float percent_ = 0;
};

}  // namespace engine
