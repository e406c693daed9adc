// The ways in which things move on the menu screens.
#pragma once

#include "app/design.h"

namespace tandoloop {

// Waits, then bounces to a place.
inline ActionPtr bounce_to(Seconds delay, Seconds time, Point to) {
  return sequence(wait(delay), ease(bounce_out, move_to(time, to)));
}

// Takes one scale after the other.
inline ActionPtr stretch_through(Seconds time_each, std::initializer_list<Scale> scales) {
  std::vector<ActionPtr> steps;
  for (Scale scale : scales) steps.push_back(scale_to(time_each, scale));
  return sequence(std::move(steps));
}

// Turns to one angle after the other.
inline ActionPtr turn_through(Seconds time_each, std::initializer_list<float> angles) {
  std::vector<ActionPtr> steps;
  for (float degrees : angles) steps.push_back(rotate_to(time_each, degrees));
  return sequence(std::move(steps));
}

}  // namespace tandoloop
