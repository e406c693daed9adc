#pragma once

#include <memory>
#include <optional>

#include "engine/sdl/canvas.h"
#include "engine/sdl/gallery.h"
#include "engine/sdl/scratch.h"

namespace engine::sdl {

// Draws passes on whatever an SDL renderer's target is, with the design size stretched over the `surface` box
// of its pixels. It crops each quad to what shows of it inside the pass, cuts it into the pieces worth
// drawing, chooses how each is drawn, and hands them to its canvas.
class Painter {
 public:
  Painter(SDL_Renderer& renderer, const Gallery& gallery, Size design, const SDL_Rect& surface);

  // Replaces all that is inside the pass's clip box with its quads, whatever the pass's opacity: black where
  // no quad is.
  void paint(const Pass& pass) { paint(pass, std::vector<bool>(pass.quads.size(), true)); }
  // The same with only the quads that `chosen` marks by their place in the pass. Those past its end are left
  // out.
  void paint(const Pass& pass, const std::vector<bool>& chosen) { paint_quads(pass, chosen, true); }
  // Paints the quads that `chosen` leaves out, in turn, over what is inside the pass's clip box.
  void paint_others(const Pass& pass, const std::vector<bool>& chosen) { paint_quads(pass, chosen, false); }
  // Paints again what is inside both the pass's clip box and `box`, in design units, as `paint(pass)` would
  // there, and nothing outside them.
  void paint_within(const Pass& pass, const Rect& box);
  // Copies the pass's clip box from a texture of the target's size: blended with `opacity` where it is below
  // 1, and else in place of what is there.
  void copy(const Pass& pass, SDL_Texture& texture, float opacity = 1);
  // Copies the pass's clip box from `held`, a texture of the target's size, and paints the quads that
  // `chosen` leaves out over it, in turn. The copy leaves out the pixels that opaque pieces of those quads
  // cover.
  void paint_over(const Pass& pass, SDL_Texture& held, const std::vector<bool>& chosen);
  // The pass's backdrop: the last quad that covers its clip box and hides all before it.
  std::optional<std::size_t> backdrop_of(const Pass& pass) const;
  // The pixels that a box in design units covers.
  SDL_Rect to_pixels(const Rect& box) const;
  // The pixels that a pass paints: those of its clip box that are on the surface. A scene drawn taller than
  // the screen, as under a banner that leaves it all of the height, reaches past its edge.
  SDL_Rect clip_of(const Pass& pass) const;
  // Where the pass is painted, with the pictures as they are now.
  Place place_of(const Pass& pass) const { return {pass.clip, clip_of(pass), gallery_.losses()}; }
  const Tally& tally() const { return tally_; }

 private:
  // Paints the quads whose mark in `chosen` is `marked`, in place of what is there where they are the chosen
  // ones, within the `clip` box of pixels.
  void paint_quads(const Pass& pass, const std::vector<bool>& chosen, bool marked, const SDL_Rect& clip);
  void paint_quads(const Pass& pass, const std::vector<bool>& chosen, bool marked) {
    paint_quads(pass, chosen, marked, clip_of(pass));
  }
  bool is_solid(const Quad& quad) const;
  // Cuts a quad into the pieces worth drawing: its picture's patches where it is upright and the canvas
  // draws them, and else all of it.
  void cut(const Quad& quad);
  // Crops the quad to the part that shows `region` of its picture, and hands it to the canvas.
  void add_piece(const Quad& quad, const SDL_FRect& region, const Image& image, SDL_BlendMode blend);

  const Gallery& gallery_;
  SDL_Rect surface_;
  Transform to_surface_;
  Tally tally_;
  // After the tally, which it counts in.
  std::unique_ptr<Canvas> canvas_;
  SDL_Renderer& renderer_;
  SDL_Rect clip_{};
};

}  // namespace engine::sdl
