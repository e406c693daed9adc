/*
 * Turns real time into fixed ticks and changes scenes between them. A request is only stored; the
 * next tick carries it out before the running scene ticks. A transition sits on the stack as a
 * scene of its own, and gives way to its incoming scene when it has finished or another request
 * cuts in. While stand_in_ is set, it is drawn in place of the running scene, and each tick checks
 * whether the wait is over.
 */
#include "engine/director.h"

#include <algorithm>

#include "engine/files.h"

namespace engine {
namespace {

constexpr int kMostTicksAtOnce = 4;
// The longest that an incoming scene is kept off the screen while its pictures are decoded. It takes a few
// hundredths of a second even for the largest scenes, where the game runs in real time.
constexpr Seconds kLongestWait = 0.25;

}  // namespace

void Director::replace_scene(ScenePtr scene, Transition transition) {
  request_ = Request{Request::Kind::kReplace, std::move(scene), transition};
}

void Director::push_scene(ScenePtr scene) { request_ = Request{Request::Kind::kPush, std::move(scene)}; }

void Director::pop_scene() { request_ = Request{Request::Kind::kPop}; }

void Director::drop_covered_scenes() {
  if (!stack_.empty()) stack_.erase(stack_.begin(), stack_.end() - 1);
}

void Director::foresee(const Node& node) {
  Frame frame{.size = design_size_};
  // Wherever it is now, with no clip to leave anything out.
  constexpr float kEverywhere = 1e6;
  node.draw_contents(
      frame.passes.emplace_back(Pass{.clip = {-kEverywhere, -kEverywhere, 2 * kEverywhere, 2 * kEverywhere}}),
      {});
  renderer_.ready_for(frame);
}

int Director::advance(Seconds elapsed) {
  if (paused_) return 0;
  // Time beyond four ticks is dropped, so after a stall of a second the game goes on from where it
  // was instead of racing to catch up.
  backlog_ = std::min(backlog_ + elapsed, kMostTicksAtOnce * frame_interval_);
  int ticks = 0;
  // The tolerance may leave backlog_ a hair below 0, which the next call makes up.
  for (; backlog_ + kClockTolerance >= frame_interval_; backlog_ -= frame_interval_, ++ticks) tick();
  return ticks;
}

void Director::tick() {
  change_scenes();
  if (Scene* scene = running_scene()) scene->tick(frame_interval_);
  look_ahead();
}

Frame Director::compose() const {
  Frame frame{.size = design_size_};
  if (const Scene* scene = stand_in_ ? stand_in_ : running_scene()) scene->compose(frame, {}, 1);
  return frame;
}

bool Director::save_picture(const Node& node, const Path& file) {
  Frame frame{.size = design_size_};
  node.draw_tree(frame.passes.emplace_back(Pass{.clip = Rect::of(design_size_)}), {});
  const std::error_code failed =
      replace_file(file, [&](const Path& draft) { return renderer_.save_png(frame, draft); });
  return !failed;
}

void Director::change_scenes() {
  // Taken out first, so that a request made while this one is carried out is kept for the next
  // tick.
  std::optional<Request> request = std::exchange(request_, std::nullopt);
  auto* transition = dynamic_cast<TransitionScene*>(running_scene());
  if (transition && (transition->finished() || request)) {
    // Even when a request cuts in, the transition is first replaced by its incoming scene, so that
    // a push covers that scene and not the transition.
    carry_out({Request::Kind::kReplace, transition->take_incoming(), {}, true});
  }
  if (request) carry_out(std::move(*request));
}

void Director::carry_out(Request request) {
  Scene* outgoing = running_scene();
  // Cleared before leaving_ is destroyed, since it may point there.
  stand_in_ = nullptr;
  leaving_.reset();
  if (request.kind == Request::Kind::kPop) {
    // The last scene can't be popped.
    if (stack_.size() < 2) return;
    stack_.pop_back();
  } else {
    if (request.kind == Request::Kind::kPush || !outgoing) stack_.emplace_back();
    ScenePtr& top = stack_.back();
    // For a push or the very first scene the top is still null, so only a replacement gets a
    // transition.
    if (top && request.transition.duration > 0) {
      request.scene =
          std::make_unique<TransitionScene>(request.transition, std::move(top), std::move(request.scene));
    } else if (outgoing && !request.shown && !ready_to_show(*request.scene)) {
      stand_in_ = outgoing;
    }
    waited_ = 0;
    if (change_hook_) change_hook_(outgoing, *request.scene);
    ScenePtr replaced = std::exchange(top, std::move(request.scene));
    if (stand_in_) leaving_ = std::move(replaced);
  }
  running_scene()->announce_arrival();
  textures_.drop_unused();
}

void Director::look_ahead() {
  auto* transition = dynamic_cast<TransitionScene*>(running_scene());
  if (!stand_in_ && (!transition || transition->revealed())) return;
  if (!transition || transition->incoming_due()) waited_ += frame_interval_;
  // At 60 ticks a second the wait ends with the 15th tick at the latest, ready or not.
  if (waited_ + kClockTolerance < kLongestWait &&
      !ready_to_show(transition ? transition->incoming() : *running_scene()))
    return;

  if (transition) transition->reveal_incoming();
  stand_in_ = nullptr;
  if (leaving_) {
    leaving_.reset();
    textures_.drop_unused();
  }
}

bool Director::ready_to_show(const Scene& scene) const {
  Frame frame{.size = design_size_};
  scene.compose(frame, {}, 1);
  return renderer_.ready_for(frame);
}

}  // namespace engine
