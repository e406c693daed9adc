#include "app/design.h"

#include "app/sounds.h"

namespace tandoloop {
namespace {

Scale current_factors() { return design_factors(director().window_size()); }

}  // namespace

Scale design_factors(Size window) {
  const auto [narrow, wide] = kDesignSize;
  return {window.width / (window.width < window.height ? narrow : wide),
          window.height / (window.width > window.height ? narrow : wide)};
}

Point design_point(Point point) {
  const Scale factors = current_factors();
  return {point.x * factors.x, point.y * factors.y};
}

Scale design_scale(Scale scale) {
  const Scale factors = current_factors();
  if (scale.x == scale.y) return scale.x * (factors.x + factors.y) / 2;
  return {scale.x * factors.x, scale.y * factors.y};
}

Rect design_rect(const Rect& rect) {
  const Point origin = design_point({rect.x, rect.y});
  return {origin.x, origin.y, rect.width, rect.height};
}

void arrange(Node& node, const Placement& placement) {
  node.set_position(design_point(placement.at));
  node.set_scale(design_scale(placement.scale));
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
  return forever(sequence(scale_to(each_way, design_scale(first)), scale_to(each_way, design_scale(second))));
}

void celebrate(Node& parent, Point at, int z, float scale) {
  add_particles(parent, kCompletionBurst, {.at = at, .z = z, .scale = scale});
  audio().play(kCompletionSound);
}

}  // namespace tandoloop
