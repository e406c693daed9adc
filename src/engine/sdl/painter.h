#pragma once

#include <functional>

#include "engine/sdl/gallery.h"

namespace engine::sdl {

// What a frame took to draw, in pixels of the surface.
struct Tally {
  double covered = 0;
  // Those of `covered` that were blended.
  double blended = 0;
  // Calls to draw.
  int batches = 0;
};

// A texture of `size` pixels to paint passes in: `old`, if it is one of that size.
TextureHandle target_of(SDL_Renderer& renderer, SDL_Point size, TextureHandle old = nullptr);

// Draws passes on whatever an SDL renderer's target is, with the design size stretched over the `surface` box
// of its pixels.
class Painter {
 public:
  Painter(SDL_Renderer& renderer, const Gallery& gallery, Size design, const SDL_Rect& surface);

  // Replaces all that is inside the pass's clip box, whatever the pass's opacity.
  void paint(const Pass& pass) {
    paint(pass, [](std::size_t) { return true; });
  }
  // Paints those of the pass's quads that `picks` picks by their place in it, in turn, inside its clip box:
  // where it picks the first place, in place of all that is there, and black where no quad is; else over what
  // is there.
  void paint(const Pass& pass, const std::function<bool(std::size_t)>& picks);
  // Copies the pass's clip box from a texture of the target's size, in place of what is there.
  void copy(const Pass& pass, SDL_Texture& texture);
  // The pass's backdrop: the last quad that covers its clip box and hides all before it.
  std::optional<std::size_t> backdrop_of(const Pass& pass) const;
  // The pixels that a box in design units covers.
  SDL_Rect to_pixels(const Rect& box) const;
  const Tally& tally() const { return tally_; }

 private:
  using Corners = std::array<SDL_Vertex, 4>;

  // What all quads of one batch have in common.
  struct Brush {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;

    friend bool operator==(Brush, Brush) = default;
  };

  bool is_solid(const Quad& quad) const;
  void paint(const Quad& quad);
  // Paints the part of a quad that shows `region` of its picture.
  void draw(const Quad& quad, const SDL_FRect& region, const Image& image, SDL_BlendMode blend);
  void add_to_batch(const Corners& corners);
  void flush();
  void copy_in_software(const Corners& corners, const Image& image);
  void fill_in_software(const Corners& corners);

  SDL_Renderer& renderer_;
  const Gallery& gallery_;
  Transform to_surface_;
  bool software_;
  Brush brush_;
  std::vector<SDL_Vertex> batch_;
  SDL_Rect clip_{};
  Tally tally_;
};

}  // namespace engine::sdl
