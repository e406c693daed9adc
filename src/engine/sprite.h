#pragma once

#include <string>

#include "engine/node.h"

namespace engine {

// A node that shows a picture, one pixel to the design unit.
class Sprite : public Node {
 public:
  explicit Sprite(const std::string& picture) { set_picture(picture); }

  // Shows another picture, whole, and takes its size.
  void set_picture(const std::string& picture);
  void set_texture(std::shared_ptr<Texture> texture);
  // The part of the picture that is shown, in pixels from its top left corner.
  const Rect& texture_window() const { return window_; }
  // Shows a part of the picture, and takes that part's size.
  void set_texture_window(const Rect& window);
  // Mirrors the picture left to right. Children stay where they are.
  void set_flipped(bool flipped) { flipped_ = flipped; }
  void set_color(Color color) { color_ = color; }

 protected:
  void draw(Pass& pass, const Transform& to_window) const override;
  // Draws the part of the sprite that reaches from its lower left corner as far as `part`.
  void draw_part(Size part, Pass& pass, const Transform& to_window) const;

 private:
  std::shared_ptr<Texture> texture_;
  Rect window_;
  Color color_;
  bool flipped_ = false;
};

}  // namespace engine
