// The liver's tools wait on panels. A second picture goes into the hand, and it is that one which travels
// back.
#pragma once

#include "operations/common/tool.h"

namespace tandoloop::liver {

inline ActionPtr panel_pulse() { return pulse(0.5, 0.9, 1); }

// A panel is nearly lit once the step before has unlocked it.
inline void unlock(Tool& tool) { tool.offer(panel_pulse(), kNearlyLit); }

inline void lock(Tool& tool) { tool.withdraw(); }

inline void show_panel(const Tool& tool, Point home) {
  tool.tray->set_position(home);
  tool.tray->show();
}

// What was in the hand glides home, where the panel takes its place.
inline WayHome way_home(Point home, Seconds time = 0.3) {
  return {.to = home, .time = time, .goes = WayHome::Goes::kInHand};
}

// A voice line that goes with a tool's first drag.
class Prompt {
 public:
  explicit Prompt(const char* line) : line_(line) {}

  bool said() const { return said_; }
  void say_once() {
    if (!std::exchange(said_, true)) audio().play(line_);
  }

 private:
  const char* line_;
  bool said_ = false;
};

}  // namespace tandoloop::liver
