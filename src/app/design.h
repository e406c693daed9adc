// The game is laid out in a portrait design of 768 by 1024 units. The engine stretches that over the surface
// that the host gives it, so in the game's own units the screen has the design's size on every device. So
// every position, offset, size and scale in the game is given in design units, and is never converted: what a
// step names is what a node gets.
#pragma once

#include "engine/actions.h"
#include "engine/engine.h"
#include "engine/particle_system.h"
#include "engine/sprite.h"

namespace tandoloop {

using namespace engine;

inline constexpr Size kDesignSize{768, 1024};
inline constexpr Point kCentre = kDesignSize.centre();
// Far beyond the screen and every finger's reach: where a picture waits that must neither show nor be
// touched.
inline constexpr Point kOffstage{5000, 5000};

// How a node starts out.
struct Placement {
  Point at;
  int z = 0;
  Scale scale;
  Point anchor{0.5, 0.5};
  float rotation = 0;
  int opacity = 255;
  bool hidden = false;
};

void arrange(Node& node, const Placement& placement);

// Adds a node to `parent` as `placement` says.
template <class Child>
Child* put(Node& parent, std::unique_ptr<Child> child, const Placement& placement) {
  arrange(*child, placement);
  return parent.add(std::move(child), placement.z);
}

Sprite* add_sprite(Node& parent, const std::string& picture, const Placement& placement);
// The particles start at once.
ParticleSystem* add_particles(Node& parent, const std::string& file, const Placement& placement);
// An empty layer that holds others, so that they can be scaled or hidden as one.
Layer* add_container(Node& parent, int z = 0, float scale = 1);

// Scales to one size and then to the other, forever: the sign that a thing wants to be touched.
ActionPtr pulse(Seconds each_way, Scale first, Scale second);

inline constexpr char kCompletionBurst[] = "Vintrel_Surgery_ToolCompleteParticle.plist";

// The burst of stars and the chime that reward a finished step.
void celebrate(Node& parent, Point at, int z, float scale = 1);

}  // namespace tandoloop
