/*
 * Draws a window of a texture as one quad. A new texture resets the window to all of it, and the
 * size with it, so a narrower window must be set afterwards.
 */
#include "engine/sprite.h"

#include "engine/engine.h"

namespace engine {
namespace {

// A sprite whose picture is missing shows nothing, but keeps a box that can be touched and hit.
constexpr Size kSizeWithoutPicture{128, 128};

}  // namespace

void Sprite::set_picture(const std::string& picture) { set_texture(textures().get(picture)); }

void Sprite::set_texture(std::shared_ptr<Texture> texture) {
  texture_ = std::move(texture);
  set_texture_window(Rect::of(texture_ ? texture_->size() : kSizeWithoutPicture));
}

void Sprite::set_texture_window(const Rect& window) {
  window_ = window;
  set_size({window.width, window.height});
}

void Sprite::draw(Pass& pass, const Transform& to_window) const { draw_part(size(), pass, to_window); }

void Sprite::draw_part(Size part, Pass& pass, const Transform& to_window) const {
  if (!texture_) return;
  // Mirrors about the whole sprite, not the part: 30 of a width of 100 land at 70 to 100.
  const Transform mirror{.x_axis = {-1, 0}, .origin = {size().width, 0}};
  // A shorter part keeps the window's high end: 40 of a height of 100 start at 60.
  pass.add({.texture = texture_.get(),
            .window = {window_.x, window_.y + window_.height - part.height, part.width, part.height},
            .color = color_,
            .opacity = static_cast<std::uint8_t>(opacity())},
           Rect::of(part), flipped_ ? to_window * mirror : to_window);
}

}  // namespace engine
