#pragma once

#include <functional>
#include <optional>

#include "engine/sdl/gallery.h"

namespace engine::sdl {

// What a frame took to draw, in pixels of the surface.
struct Tally {
  double covered = 0;
  // Those of `covered` that were blended, and those that were filtered.
  double blended = 0;
  double filtered = 0;
  // Calls to draw.
  int batches = 0;
};

// A texture of `size` pixels to paint passes in. Null where none can be made.
TextureHandle target_of(SDL_Renderer& renderer, SDL_Point size);

// A texture of the target's size, which the underlay and the passes that fade take turns to paint in. Made
// and let go of at each turn, it would leave the memory more and more broken up.
class Scratch {
 public:
  enum class Borrower { kUnderlay, kFade };

  // For the frames that are drawn on `renderer`, in a target of `size` pixels.
  void use(SDL_Renderer& renderer, SDL_Point size);
  // Paints in the texture for `borrower` with `paint`, and then on the target again. Says whether there was a
  // texture to paint in.
  bool paint_in(Borrower borrower, const std::function<void()>& paint);
  // The texture, while it holds what `borrower` painted in it last; else null.
  SDL_Texture* kept_for(Borrower borrower) const { return borrower == borrower_ ? texture_.get() : nullptr; }
  // Lets go of the texture, as a lost context must.
  void reset() { *this = {}; }

 private:
  SDL_Renderer* renderer_ = nullptr;
  SDL_Point size_{};
  TextureHandle texture_;
  std::optional<Borrower> borrower_;
};

// Where a pass is painted in the target, and with which pictures: what was painted in the scratch texture for
// one place holds for the next frame only at the same place.
struct Place {
  Rect clip;
  SDL_Rect pixels{};
  // The pictures let go of so far: a quad may then name another picture than it did.
  std::uint64_t losses = 0;

  bool operator==(const Place& other) const {
    return clip == other.clip && SDL_RectEquals(&pixels, &other.pixels) && losses == other.losses;
  }
};

// Draws passes on whatever an SDL renderer's target is, with the design size stretched over the `surface` box
// of its pixels.
class Painter {
 public:
  Painter(SDL_Renderer& renderer, const Gallery& gallery, Size design, const SDL_Rect& surface);

  // Replaces all that is inside the pass's clip box with its quads, whatever the pass's opacity: black where
  // no quad is.
  void paint(const Pass& pass) { paint(pass, std::vector<bool>(pass.quads.size(), true)); }
  // The same with only the quads that `chosen` marks by their place in the pass. Those past its end are left
  // out.
  void paint(const Pass& pass, const std::vector<bool>& chosen) { paint(pass, chosen, true); }
  // Paints the quads that `chosen` leaves out, in turn, over what is inside the pass's clip box.
  void paint_others(const Pass& pass, const std::vector<bool>& chosen) { paint(pass, chosen, false); }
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
  // The pixels that a pass paints: those of its clip box that are on the surface. A scene drawn taller than
  // the screen, as under a banner that leaves it all of the height, reaches past its edge.
  SDL_Rect clip_of(const Pass& pass) const;
  // Where the pass is painted, with the pictures as they are now.
  Place place_of(const Pass& pass) const { return {pass.clip, clip_of(pass), gallery_.losses()}; }
  const Tally& tally() const { return tally_; }

 private:
  using Corners = std::array<SDL_Vertex, 4>;

  // The pixels that a box in design units covers.
  SDL_Rect to_pixels(const Rect& box) const;

  // What all pieces of one run have in common.
  struct Brush {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    // Nearest for a piece whose pixels each show one texel, as its texture's pixels or a picture drawn where
    // it was designed, at its size, do: filtering would find the same colours at three times the cost.
    SDL_ScaleMode scale = SDL_ScaleModeLinear;

    // Whether a small piece of this brush may go in a run of `other` instead, which paints the same pixels.
    bool may_join(const Brush& other) const;
    friend bool operator==(Brush, Brush) = default;
  };

  // A copy from a texture of the target's size that goes under the runs, drawn with them but for the pixels
  // that their opaque pieces cover: without a graphics card, each screenful of pixels counts.
  struct Under {
    SDL_Texture* texture = nullptr;
    SDL_Rect clip{};
    // Boxes of pixels that an opaque piece covers whole.
    std::vector<SDL_Rect> covered;
  };

  // Pieces of quads that wait to be drawn in one call: those of one brush, in turn.
  struct Run {
    Brush brush;
    std::vector<SDL_Vertex> vertices;
    // Around each piece, in pixels of the surface, and around them all.
    std::vector<SDL_FRect> boxes;
    SDL_FRect bounds{};

    bool overlaps(const SDL_FRect& box) const;
  };

  // Paints the quads whose mark in `chosen` is `marked`, in place of what is there where they are the chosen
  // ones, within the `clip` box of pixels.
  void paint(const Pass& pass, const std::vector<bool>& chosen, bool marked, const SDL_Rect& clip);
  void paint(const Pass& pass, const std::vector<bool>& chosen, bool marked) {
    paint(pass, chosen, marked, clip_of(pass));
  }
  bool is_solid(const Quad& quad) const;
  void paint(const Quad& quad);
  // Paints the part of a quad that shows `region` of its picture.
  void draw(const Quad& quad, const SDL_FRect& region, const Image& image, SDL_BlendMode blend);
  // Says with which brush the piece is drawn.
  Brush add_to_run(const Brush& brush, const Corners& corners);
  // Draws the copy that goes under the runs, and then the runs.
  void flush();
  // The run that copies what no opaque piece covers of the copy that goes under the others.
  Run copy_under(const Under& under);
  // Has the texture scaled by `mode` in the calls to draw that come next, the very next of which must draw
  // with it: SDL 2.26 binds the texture to change it, unknown to its own record of the texture bound.
  void scale(SDL_Texture& texture, SDL_ScaleMode mode);
  void copy_in_software(const Brush& brush, const Corners& corners, const Image& image);
  void fill_in_software(const Brush& brush, const Corners& corners);

  SDL_Renderer& renderer_;
  const Gallery& gallery_;
  SDL_Rect surface_;
  Transform to_surface_;
  bool software_;
  // Back to front.
  std::optional<Under> under_;
  std::vector<Run> runs_;
  SDL_Rect clip_{};
  Tally tally_;
};

}  // namespace engine::sdl
