/*
 * Carries a tool from a touch to its hit or its release. A pick enters the tool in hands_ under
 * its finger; a drag then places its followers, runs its move habit and tests its target; a
 * release, or a hit unless the tool stays held, takes it out again. A tool that its release keeps
 * for the next drag waits in loose_, which has room for one. Habits may call back into this class,
 * so hands_ and loose_ are updated before a habit runs and looked up again after a move habit.
 */
#include "operations/common/tool_drag.h"

#include <algorithm>

#include "app/sounds.h"

namespace tandoloop {
namespace {

void run_habit(const std::function<void()>& habit) {
  if (habit) habit();
}

// What is in the hand, or the tray without it.
Node& held_picture(const Tool& tool) { return tool.in_hand ? *tool.in_hand : *tool.tray; }

// Puts what is in the hand in the tray's stead.
void show_in_hand(const Tool& tool) {
  if (!tool.in_hand) return;
  tool.tray->hide();
  tool.in_hand->show();
}

// Stops whatever moves the tool's pictures, and the pulse if it ends now, holding the tray at its scale.
void take_up(Tool& tool, bool pulse_ends) {
  tool.stop_moving();
  if (!pulse_ends) return;
  tool.stop_pulse();
  if (tool.held_scale) tool.tray->set_scale(*tool.held_scale);
}

void follow(Tool& tool, Point finger) {
  // This repeats at every move. After the first there is nothing left to stop, but held_scale is
  // set again.
  if (tool.pulse_ends == Tool::PulseEnds::kAtMove) take_up(tool, true);
  show_in_hand(tool);
  if (tool.held_z) held_picture(tool).set_z(*tool.held_z);
  for (const auto& [node, offset, reach] : tool.follow) {
    // Places are set from the finger, not added up move by move, so a follower that stayed behind
    // its reach jumps back to its offset once the finger returns.
    if (reach.contains(finger)) node->set_position(finger + offset());
  }
}

bool meets_target(const Tool& tool) {
  // A rectangle or node target needs at least one follower; a tool with its own test may have
  // none.
  const auto meets = [&](const Rect& target) { return tool.follow.back().node->box().intersects(target); };
  if (const auto* rect = std::get_if<Rect>(&tool.target)) return meets(*rect);
  if (const auto* node = std::get_if<const Node*>(&tool.target)) return meets((*node)->box());
  if (const auto* test = std::get_if<std::function<bool()>>(&tool.target)) return (*test)();
  return false;
}

}  // namespace

Tool* ToolDrag::held(FingerId finger) const {
  const auto hand = hands_.find(finger);
  return hand == hands_.end() ? nullptr : hand->second.tool;
}

bool ToolDrag::in_a_hand(const Tool& tool) const {
  // Loose tools don't count as held, so a finger can still pick one up directly.
  return std::ranges::any_of(hands_, [&](const auto& hand) { return hand.second.tool == &tool; });
}

bool ToolDrag::pick(FingerId finger, Point at) {
  for (const Tool& each : tools_) {
    if (each.pressed_z && each.tray->box().contains(at)) each.tray->set_z(*each.pressed_z);
  }
  const auto tool = std::ranges::find_if(tools_, [&](const Tool& each) {
    // A tool's own picked_at replaces the box test alone; the tool must still be ready, free and
    // showing.
    return each.ready && !in_a_hand(each) && (each.tray->visible() || each.picked_unseen) &&
           (each.picked_at ? each.picked_at(at) : each.tray->box().contains(at));
  });
  if (tool == tools_.end()) return false;

  // Left in loose_, the tool could be given to a second finger by that finger's next drag.
  if (loose_ && loose_->tool == &*tool) loose_.reset();
  if (running_step_ == &*tool) running_step_ = nullptr;
  hands_[finger] = {&*tool, habits_.settings_hide_at_pick};
  audio().play(kPickUpSound);
  if (!tool->card.empty()) {
    bubble_.pop(tool->card, habits_.card_grows_in);
    card_of_ = &*tool;
  }
  if (const std::optional<Point> ring = tool->ring()) {
    hint_.RoundHint(*ring);
    ring_of_ = &*tool;
  }
  // With kNever the pulse goes on and only the movements stop; with kAtMove both wait for
  // follow().
  if (tool->pulse_ends != Tool::PulseEnds::kAtMove)
    take_up(*tool, tool->pulse_ends == Tool::PulseEnds::kAtPick);
  if (tool->in_hand_shows_at_pick) show_in_hand(*tool);
  if (tool->picked_z) held_picture(*tool).set_z(*tool->picked_z);
  run_habit(tool->on_pick);
  if (habits_.settings_hide_at_pick) show_settings_if_idle();
  return true;
}

void ToolDrag::drag(FingerId finger, Point at) {
  auto hand = hands_.find(finger);
  if (hand == hands_.end()) {
    if (!loose_) return;
    hand = hands_.emplace(finger, *std::exchange(loose_, std::nullopt)).first;
    // The pulse stops here even for a tool whose pulse_ends is kNever, as no pick comes before
    // this drag.
    hand->second.tool->stop_pulse();
    hand->second.tool->stop_moving();
  }
  Tool& tool = *hand->second.tool;
  hand->second.hides_settings = true;
  follow(tool, at);
  dragging_ = finger;
  run_habit(tool.on_move);
  dragging_.reset();
  // The move habit may have called end_drag() or let_go(), which leaves `hand` invalid, so the
  // finger is looked up anew. The tool itself stays put in its deque.
  if (held(finger) == &tool && meets_target(tool)) {
    hit(tool, finger);
  } else {
    show_settings_if_idle();
  }
}

void ToolDrag::release(FingerId finger) {
  // The hand leaves the map first, so that the settings rule and the release habit no longer find
  // the tool held.
  auto hand = hands_.extract(finger);
  if (hand) {
    carry_out_release(hand.mapped());
  } else if (loose_) {
    carry_out_release(*std::exchange(loose_, std::nullopt));
  }
}

void ToolDrag::end_drag(std::optional<WayHome> way) {
  // Outside a move habit this does nothing, and a second call within one finds no hand left.
  if (!dragging_) return;
  auto hand = hands_.extract(*dragging_);
  if (hand) carry_out_release(hand.mapped(), way);
}

void ToolDrag::let_go(const Tool& tool) {
  std::erase_if(hands_, [&](const auto& hand) { return hand.second.tool == &tool; });
  if (loose_ && loose_->tool == &tool) loose_.reset();
  show_settings_if_idle();
}

void ToolDrag::step_runs(const Tool& tool) {
  running_step_ = &tool;
  show_settings_if_idle();
}

void ToolDrag::step_runs() {
  room_works_ = true;
  show_settings_if_idle();
}

void ToolDrag::step_over() {
  running_step_ = nullptr;
  room_works_ = false;
  show_settings_if_idle();
}

void ToolDrag::hit(Tool& tool, FingerId finger) {
  if (!tool.held_after_hit) hands_.erase(finger);
  // This comes before the hit habit, so that the habit can offer the tool again without being
  // overruled.
  tool.ready = tool.stays_ready;
  hint_.HideRoundHint();
  if (!tool.hit_sound.empty()) audio().play(tool.hit_sound);
  run_habit(tool.on_hit);
  show_settings_if_idle();
}

void ToolDrag::carry_out_release(Hand hand, const std::optional<WayHome>& way) {
  Tool& tool = *hand.tool;
  // What another finger's tool put up stays while that finger holds it.
  const auto held_by_another = [&](const Tool* owner) {
    return owner != &tool && owner && in_a_hand(*owner);
  };
  const Release release = tool.release ? tool.release() : Release{.way = tool.home};
  if (!release.keeps_card && !held_by_another(card_of_)) {
    habits_.card_stays_grown ? bubble_.hide_grown() : bubble_.put_away();
  }
  if (!release.keeps_ring && !held_by_another(ring_of_)) hint_.HideRoundHint();
  if (release.then == Release::Then::kStaysHeld) {
    // The hand is kept whole, and with its hides_settings the buttons stay hidden. A way given by
    // end_drag() is not used.
    loose_ = hand;
    return;
  }
  // A fresh hand has hides_settings false, so a tool waiting like this doesn't hide the buttons
  // until it moves.
  if (release.then == Release::Then::kFollowsNextDrag) loose_ = Hand{&tool};
  if (const std::optional<WayHome>& chosen = way ? way : release.way) {
    tool.start_way_home(*chosen);
    if (tool.pulse_at_home) tool.start_pulse(tool.pulse_at_home());
    if (tool.home_z) tool.tray->set_z(*tool.home_z);
  }
  run_habit(tool.on_release);
  show_settings_if_idle();
}

// The one rule of the settings buttons.
void ToolDrag::show_settings_if_idle() {
  const auto hides = [](const Hand& hand) {
    return hand.hides_settings && !(hand.tool->shows_settings && hand.tool->shows_settings());
  };
  const bool busy = running_step_ || room_works_ || (loose_ && hides(*loose_)) ||
                    std::ranges::any_of(hands_, [&](const auto& each) { return hides(each.second); });
  busy ? settings_.hide_buttons() : settings_.show_buttons();
}

}  // namespace tandoloop
