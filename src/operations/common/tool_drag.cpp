#include "operations/common/tool_drag.h"

#include <algorithm>

#include "app/sounds.h"

namespace tandoloop {
namespace {

void run_habit(const std::function<void()>& habit) {
  if (habit) habit();
}

bool can_pick(const Tool& tool, Point finger) {
  return tool.ready && (tool.picked_at ? tool.picked_at(finger) : tool.tray->box().contains(finger));
}

void follow(const Tool& tool, Point finger) {
  if (tool.pulse_ends == Tool::PulseEnds::kAtMove) tool.tray->stop_actions();
  if (tool.in_hand) {
    tool.tray->hide();
    tool.in_hand->show();
  }
  if (tool.held_z) (tool.in_hand ? tool.in_hand : tool.tray)->set_z(*tool.held_z);
  for (const auto& [node, offset, reach] : tool.follow) {
    if (reach.contains(finger)) node->set_position(finger + design_point(offset));
  }
}

bool meets_target(const Tool& tool) {
  const auto meets = [&](const Rect& target) { return tool.follow.back().node->box().intersects(target); };
  if (const auto* rect = std::get_if<Rect>(&tool.target)) return meets(design_rect(*rect));
  if (const auto* node = std::get_if<const Node*>(&tool.target)) return meets((*node)->box());
  return false;
}

}  // namespace

bool ToolDrag::pick(Point finger) {
  const auto tool = std::ranges::find_if(tools_, [&](const Tool& each) { return can_pick(each, finger); });
  if (tool == tools_.end()) return false;

  held_ = &*tool;
  audio().play(kPickUpSound);
  if (!tool->card.empty()) bubble_.pop(tool->card);
  if (tool->ring) hint_.RoundHint(*tool->ring);
  if (tool->pulse_ends == Tool::PulseEnds::kAtPick) tool->tray->stop_actions();
  run_habit(tool->on_pick);
  return true;
}

void ToolDrag::drag(Point finger) {
  if (!held_) return;
  settings_.DisableSettingPanel();
  follow(*held_, finger);
  run_habit(held_->on_move);
  if (held_ && meets_target(*held_)) hit(*std::exchange(held_, nullptr));
}

void ToolDrag::release() {
  const Tool* tool = std::exchange(held_, nullptr);
  if (!tool) return;
  bubble_.put_away();
  hint_.HideRoundHint();
  settings_.EnableSettingPanel();
  if (tool->home) tool->send_home(*tool->home);
  run_habit(tool->on_release);
}

void ToolDrag::hit(Tool& tool) {
  tool.ready = false;
  settings_.EnableSettingPanel();
  hint_.HideRoundHint();
  if (!tool.hit_sound.empty()) audio().play(tool.hit_sound);
  run_habit(tool.on_hit);
}

}  // namespace tandoloop
