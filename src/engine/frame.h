// What the node tree hands to the renderer: flat lists of quads.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

struct Color {
  std::uint8_t red = 255;
  std::uint8_t green = 255;
  std::uint8_t blue = 255;

  friend bool operator==(const Color&, const Color&) = default;
};

// A loaded picture. Each renderer derives its own kind, which holds the pixels.
class Texture {
 public:
  Texture(std::string name, Size size) : name_(std::move(name)), size_(size) {}
  virtual ~Texture() = default;

  const std::string& name() const { return name_; }
  Size size() const { return size_; }

 private:
  std::string name_;
  Size size_;
};

struct Quad {
  // Null for a plain fill.
  Texture* texture = nullptr;
  // The part of the texture that is shown, in pixels from its top left corner.
  Rect window;
  // Where the window's lower left, lower right, upper right and upper left corners go, in design units.
  std::array<Point, 4> corners;
  Color color;
  std::uint8_t opacity = 255;

  friend bool operator==(const Quad&, const Quad&) = default;
};

// One scene's quads, back to front, on black.
struct Pass {
  // Nothing shows outside this box.
  Rect clip;
  // Below 1, the finished pass is blended as one picture over the passes before it.
  float opacity = 1;
  std::vector<Quad> quads;

  // Adds `quad` over `area` as mapped by `to_window`, unless nothing of it would show.
  void add(Quad quad, const Rect& area, const Transform& to_window);
};

// One picture on the screen: `size` design units, black but for the passes, stretched to fill the surface.
struct Frame {
  Size size;
  std::vector<Pass> passes;
};

}  // namespace engine
