#pragma once

#include <array>
#include <memory>

#include "engine/sdl/gallery.h"

namespace engine::sdl {

// What a frame took to draw, in pixels of the surface.
struct Tally {
  double covered = 0;
  // Those of `covered` that were blended, and those that were filtered.
  double blended = 0;
  double filtered = 0;
  // Those of `covered` that opaque upright pieces paint, which hide whatever was there.
  double hiding = 0;
  // Calls to draw.
  int batches = 0;
};

// A piece of a quad on the surface: its lower left, lower right, upper right and upper left corners, with
// their places in its texture.
using Corners = std::array<SDL_Vertex, 4>;

// Whether a piece's edges run along the surface's rows and columns.
bool is_upright(const Corners& corners);

// How a piece is drawn.
struct Brush {
  SDL_Texture* texture = nullptr;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  // Nearest for a piece whose pixels each show one texel, as its texture's pixels or a picture drawn where it
  // was designed, at its size, do: filtering would find the same colours at three times the cost.
  SDL_ScaleMode scale = SDL_ScaleModeLinear;

  friend bool operator==(Brush, Brush) = default;
};

// Where the painter's pieces go on their way to the renderer's target: in runs of one brush, a call to draw
// each, or one by one where the renderer draws in software. Which of the two is chosen once, for the
// renderer.
class Canvas {
 public:
  // Counts its calls to draw, and the pixels that it copies, in `tally`.
  static std::unique_ptr<Canvas> for_renderer(SDL_Renderer& renderer, Tally& tally);
  virtual ~Canvas() = default;

  // Whether a picture may be drawn in patches: they must meet exactly along their edges.
  virtual bool draws_patches() const = 0;
  // Draws a piece inside `clip`, now or with others, and says with which brush: one that paints the same
  // pixels as `brush`.
  virtual Brush add(const Brush& brush, const Corners& corners, const Image& image, const SDL_Rect& clip) = 0;
  // Copies the `clip` box of `held`, a texture of the target's size, under the pieces that come next.
  virtual void lay_under(SDL_Texture& held, const SDL_Rect& clip) = 0;
  // Draws all that waits to be drawn.
  virtual void flush() = 0;
  // Copies the `clip` box of a texture of the target's size, after all that waits: blended with `opacity`
  // where it is below 1, and else in place of what is there.
  void copy(SDL_Texture& texture, const SDL_Rect& clip, float opacity);

 protected:
  Canvas(SDL_Renderer& renderer, Tally& tally) : renderer_(renderer), tally_(tally) {}
  // Has the texture scaled by `mode` in the calls to draw that come next, the very next of which must draw
  // with it: SDL 2.26 binds the texture to change it, unknown to its own record of the texture bound.
  void scale(SDL_Texture& texture, SDL_ScaleMode mode);

  SDL_Renderer& renderer_;
  Tally& tally_;
};

}  // namespace engine::sdl
