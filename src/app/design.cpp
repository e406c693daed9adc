/*
 * Builds the nodes that scenes are made of. The helpers create a node, set it up from a Placement
 * through put() and arrange(), and hand it to its parent; the pointer they return is for further
 * set-up, not for deleting.
 */
#include "app/design.h"

#include "app/sounds.h"

namespace tandoloop {

// Leaves out placement.z, which is no property set here but an argument of the parent's add(), as
// in put().
void arrange(Node& node, const Placement& placement) {
  node.set_position(placement.at);
  node.set_scale(placement.scale);
  node.set_anchor(placement.anchor);
  node.set_rotation(placement.rotation);
  node.set_opacity(placement.opacity);
  node.set_visible(!placement.hidden);
}

Sprite* add_sprite(Node& parent, const std::string& picture, const Placement& placement) {
  return put(parent, std::make_unique<Sprite>(picture), placement);
}

ParticleSystem* add_particles(Node& parent, const std::string& file, const Placement& placement) {
  return put(parent, std::make_unique<ParticleSystem>(file), placement);
}

Layer* add_container(Node& parent, int z, float scale) {
  Layer* container = parent.add(std::make_unique<Layer>(), z);
  container->set_scale(scale);
  return container;
}

ActionPtr pulse(Seconds each_way, Scale first, Scale second) {
  // One round lasts twice each_way: with 0.5 it repeats every second.
  return forever(sequence(scale_to(each_way, first), scale_to(each_way, second)));
}

void celebrate(Node& parent, Point at, int z, float scale) {
  add_particles(parent, kCompletionBurst, {.at = at, .z = z, .scale = scale});
  audio().play(kCompletionSound);
}

}  // namespace tandoloop
