#pragma once

#include "app/design.h"

namespace tandoloop {

// A cut that the player draws downward. The blade keeps to its line and trails the finger, and the cut's
// picture grows stage by stage.
class StagedCut {
 public:
  struct Stage {
    // The stage runs when the finger is lower than this.
    float below;
    // The cut's picture scales to this, in that time, and moves up by the nudge.
    float scale;
    Seconds time;
    float nudge = 0;
  };

  struct Setup {
    Sprite* blade = nullptr;
    Sprite* line = nullptr;
    // The blade keeps this x, and is never placed higher: up there no finger could take it down again.
    Point start;
    // How far below the finger's previous place the blade goes.
    float trail = 0;
    // The finger cuts only while it is lower than this.
    float top = 0;
    std::vector<Stage> stages;
    // How many stages one move of the finger may run.
    std::size_t stages_per_move = 1;
    // These run with the first and the last stage.
    std::function<void()> on_begun;
    std::function<void()> on_finished;
  };

  explicit StagedCut(Setup setup) : setup_(std::move(setup)) {}

  // Shows the blade at its start.
  void put_blade_on();
  // Whether the blade shows, with the finger on it.
  bool blade_is_under(Point finger) const {
    return setup_.blade->visible() && setup_.blade->box().contains(finger);
  }
  // Cuts on, unless the finger went up or is outside the cut's span.
  void draw(Point finger, Point previous);

  void restart_sound();
  void stop_sound() const { audio().stop(sound_); }

 private:
  void run_next_stage();

  Setup setup_;
  std::size_t stages_done_ = 0;
  SoundId sound_ = 0;
};

}  // namespace tandoloop
