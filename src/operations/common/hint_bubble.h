#pragma once

#include "app/design.h"

namespace tandoloop {

// The tilted card that shows how the held tool is used. It starts out put away.
class HintBubble : public Sprite {
 public:
  HintBubble(const std::string& card, Point at) : Sprite(card) {
    arrange(*this, {.at = at, .scale = 0, .rotation = -5, .hidden = true});
  }

  // Shows a card, growing from whatever size the bubble has, or at full size at once.
  void pop(const std::string& card, Seconds time = 0.3) {
    set_picture(card);
    show();
    stop_actions();
    if (time > 0) {
      run(ease(sine_in, scale_to(time, 1)));
    } else {
      set_scale(1);
    }
  }

  void put_away() {
    hide();
    stop_actions();
    set_scale(0);
  }

  // Hides the bubble in such a way that its next card shows at full size at once.
  void hide_grown() {
    put_away();
    set_scale(1);
  }
};

}  // namespace tandoloop
