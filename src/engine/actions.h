// The ready-made actions. The time always comes first:
//
//   sign->run(forever(sequence(wait(2), rotate_to(0.8, -5), rotate_to(0.8, 5))));
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/easing.h"

namespace engine {

// Changes that end exactly on a value.
ActionPtr move_to(Seconds time, Point position);
ActionPtr scale_to(Seconds time, Scale scale);
ActionPtr fade_to(Seconds time, int opacity);
// Turns the shorter way round.
ActionPtr rotate_to(Seconds time, float degrees);
// Starts from transparent, whatever the node's opacity.
ActionPtr fade_in(Seconds time);
// Starts from opaque, whatever the node's opacity.
ActionPtr fade_out(Seconds time);
// Fills a ProgressBar from where it stands.
ActionPtr progress_to(Seconds time, float percent);

// Changes that add their steps to wherever the node is, so that several can act on it at once.
ActionPtr move_by(Seconds time, Point offset);
ActionPtr rotate_by(Seconds time, float degrees);
ActionPtr jump_in_place(Seconds time, float height, int jumps);

// Shows pictures on a Sprite one after the other, and leaves the last.
ActionPtr animate(Seconds time_per_frame, const std::vector<std::string>& pictures);

ActionPtr wait(Seconds time);

// Actions that take no time.
ActionPtr place(Point position);
ActionPtr appear();
ActionPtr vanish();
ActionPtr call(std::function<void()> function);

// One after the other.
ActionPtr sequence(std::vector<ActionPtr> steps);
// Side by side, for as long as the longest.
ActionPtr together(std::vector<ActionPtr> parts);
ActionPtr repeat(int times, ActionPtr action);
ActionPtr forever(ActionPtr action);
// Bends the time of a whole action, be it a sequence, along a curve.
ActionPtr ease(Curve curve, ActionPtr action);
// At speed 2 an action takes half its time.
ActionPtr at_speed(double speed, ActionPtr action);

template <class... Actions>
std::vector<ActionPtr> action_list(Actions... actions) {
  std::vector<ActionPtr> list;
  (list.push_back(std::move(actions)), ...);
  return list;
}

template <class... More>
ActionPtr sequence(ActionPtr first, More... more) {
  return sequence(action_list(std::move(first), std::move(more)...));
}

template <class... More>
ActionPtr together(ActionPtr first, More... more) {
  return together(action_list(std::move(first), std::move(more)...));
}

}  // namespace engine
