/*
 * Gives layers their starting size, and draws a colour layer as one quad.
 */
#include "engine/layer.h"

#include "engine/engine.h"

namespace engine {

Layer::Layer() { set_size(director().design_size()); }

ColorLayer::ColorLayer(Color color, int opacity, Size size) : color_(color) {
  set_opacity(opacity);
  set_size(size);
}

void ColorLayer::draw(Pass& pass, const Transform& to_window) const {
  // set_opacity() clamps to 0 to 255, so the cast loses nothing.
  pass.add({.color = color_, .opacity = static_cast<std::uint8_t>(opacity())}, Rect::of(size()), to_window);
}

}  // namespace engine
