#include "engine/director.h"

#include <algorithm>

#include "engine/files.h"

namespace engine {
namespace {

constexpr int kMostTicksAtOnce = 4;

}  // namespace

void Director::replace_scene(ScenePtr scene, Transition transition) {
  request_ = Request{Request::Kind::kReplace, std::move(scene), transition};
}

void Director::push_scene(ScenePtr scene) { request_ = Request{Request::Kind::kPush, std::move(scene)}; }

void Director::pop_scene() { request_ = Request{Request::Kind::kPop}; }

void Director::drop_covered_scenes() {
  if (!stack_.empty()) stack_.erase(stack_.begin(), stack_.end() - 1);
}

int Director::advance(Seconds elapsed) {
  if (paused_) return 0;
  backlog_ = std::min(backlog_ + elapsed, kMostTicksAtOnce * frame_interval_);
  int ticks = 0;
  for (; backlog_ + kClockTolerance >= frame_interval_; backlog_ -= frame_interval_, ++ticks) tick();
  return ticks;
}

void Director::tick() {
  change_scenes();
  if (Scene* scene = running_scene()) scene->tick(frame_interval_);
}

Frame Director::compose() const {
  Frame frame{.size = design_size_};
  if (const Scene* scene = running_scene()) scene->compose(frame, {}, 1);
  return frame;
}

bool Director::save_picture(const Node& node, const Path& file) {
  Frame frame{.size = design_size_};
  node.draw_tree(frame.passes.emplace_back(Pass{.clip = Rect::of(design_size_)}), {});
  return replace_file(file, [&](const Path& draft) { return renderer_.save_png(frame, draft); });
}

void Director::change_scenes() {
  std::optional<Request> request = std::exchange(request_, std::nullopt);
  auto* transition = dynamic_cast<TransitionScene*>(running_scene());
  if (transition && (transition->finished() || request)) {
    carry_out({Request::Kind::kReplace, transition->take_incoming()});
  }
  if (request) carry_out(std::move(*request));
}

void Director::carry_out(Request request) {
  Scene* outgoing = running_scene();
  if (request.kind == Request::Kind::kPop) {
    if (stack_.size() < 2) return;
    stack_.pop_back();
  } else {
    if (request.kind == Request::Kind::kPush || !outgoing) stack_.emplace_back();
    ScenePtr& top = stack_.back();
    if (top && request.transition.duration > 0) {
      request.scene =
          std::make_unique<TransitionScene>(request.transition, std::move(top), std::move(request.scene));
    }
    if (change_hook_) change_hook_(outgoing, *request.scene);
    top = std::move(request.scene);
  }
  running_scene()->announce_arrival();
  textures_.drop_unused();
}

}  // namespace engine
