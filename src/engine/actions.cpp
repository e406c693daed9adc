// The actions that change a node. Those that are made of other actions are in compound_actions.cpp.
#include "engine/actions.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/progress_bar.h"
#include "engine/sprite.h"

namespace engine {
namespace {

// Shows a change at a share of its way: 0 at the start, 1 at the end.
using Change = std::function<void(float progress)>;

class Tween : public Action {
 public:
  // `plan` looks at the node when the action starts, and gives the change for that run.
  Tween(Seconds time, std::function<Change(Node&)> plan) : Action(time), plan_(std::move(plan)) {}

  void seek(Seconds time) override { change_(duration() > 0 ? static_cast<float>(time / duration()) : 1); }

 private:
  void on_start() override { change_ = plan_(target()); }

  std::function<Change(Node&)> plan_;
  Change change_;
};

class Instant : public Action {
 public:
  explicit Instant(std::function<void(Node&)> effect) : Action(0), effect_(std::move(effect)) {}

  void seek(Seconds) override {
    if (!running()) return;
    stop();
    effect_(target());
  }

 private:
  std::function<void(Node&)> effect_;
};

ActionPtr tween(Seconds time, std::function<Change(Node&)> plan) {
  return std::make_unique<Tween>(time, std::move(plan));
}

ActionPtr instant(std::function<void(Node&)> effect) { return std::make_unique<Instant>(std::move(effect)); }

// Moves a node along `path`, an offset for each progress, on top of whatever else moves it.
ActionPtr move_along(Seconds time, std::function<Point(float)> path) {
  return tween(time, [path = std::move(path)](Node& node) {
    return [&node, &path, moved = Point{}](float t) mutable {
      const Point offset = path(t);
      node.set_position(node.position() + (offset - std::exchange(moved, offset)));
    };
  });
}

Change fade(Node& node, int from, int to) {
  node.set_opacity(from);
  return [&node, from, to](float t) { node.set_opacity(static_cast<int>(std::lerp(from, to, t))); };
}

}  // namespace

ActionPtr move_to(Seconds time, Point to) {
  return tween(time, [to](Node& node) {
    return [&node, from = node.position(), to](float t) {
      node.set_position({std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)});
    };
  });
}

ActionPtr scale_to(Seconds time, Scale to) {
  return tween(time, [to](Node& node) {
    return [&node, from = node.scale(), to](float t) {
      node.set_scale({std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)});
    };
  });
}

ActionPtr rotate_to(Seconds time, float to) {
  return tween(time, [to](Node& node) {
    const float from = to - std::remainder(to - node.rotation(), 360.f);
    return [&node, from, to](float t) { node.set_rotation(std::lerp(from, to, t)); };
  });
}

ActionPtr fade_to(Seconds time, int to) {
  return tween(time, [to](Node& node) { return fade(node, node.opacity(), to); });
}

ActionPtr fade_in(Seconds time) {
  return tween(time, [](Node& node) { return fade(node, 0, 255); });
}

ActionPtr fade_out(Seconds time) {
  return tween(time, [](Node& node) { return fade(node, 255, 0); });
}

ActionPtr progress_to(Seconds time, float to) {
  return tween(time, [to](Node& node) {
    auto& bar = dynamic_cast<ProgressBar&>(node);
    return [&bar, from = bar.percent(), to](float t) { bar.set_percent(std::lerp(from, to, t)); };
  });
}

ActionPtr move_by(Seconds time, Point offset) {
  return move_along(time, [offset](float t) { return offset * t; });
}

ActionPtr jump_in_place(Seconds time, float height, int jumps) {
  return move_along(time, [height, jumps](float t) {
    const float hop = std::fmod(t * static_cast<float>(jumps), 1.f);
    return Point{0, height * 4 * hop * (1 - hop)};
  });
}

ActionPtr rotate_by(Seconds time, float degrees) {
  return tween(time, [degrees](Node& node) {
    return [&node, degrees, turned = 0.f](float t) mutable {
      node.set_rotation(node.rotation() + (degrees * t - std::exchange(turned, degrees * t)));
    };
  });
}

ActionPtr animate(Seconds time_per_frame, const std::vector<std::string>& pictures) {
  // Holding the textures keeps them loaded for as long as the animation may need them.
  std::vector<std::shared_ptr<Texture>> frames;
  for (const std::string& picture : pictures) frames.push_back(textures().get(picture));

  const int count = static_cast<int>(frames.size());
  return tween(time_per_frame * count, [frames = std::move(frames), count](Node& node) {
    // Each frame is set once, so that whoever changes the picture in between keeps it until the next.
    return [&sprite = dynamic_cast<Sprite&>(node), &frames, count, shown = -1](float t) mutable {
      const int due = std::clamp(static_cast<int>(t * static_cast<float>(count) + 1e-4f), 0, count - 1);
      if (std::exchange(shown, due) != due) sprite.set_texture(frames[due]);
    };
  });
}

ActionPtr wait(Seconds time) { return std::make_unique<Action>(time); }

ActionPtr place(Point position) {
  return instant([position](Node& node) { node.set_position(position); });
}

ActionPtr appear() { return instant(&Node::show); }

ActionPtr vanish() { return instant(&Node::hide); }

ActionPtr call(std::function<void()> function) {
  return instant([function = std::move(function)](Node&) { function(); });
}

}  // namespace engine
