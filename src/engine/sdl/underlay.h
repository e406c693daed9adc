#pragma once

#include "engine/sdl/painter.h"

namespace engine::sdl {

// The back of a scene that stays as it is from one frame to the next: its backdrop and the quads right over
// it, painted once into a texture of their own and copied from there for as long as they stay. Without a
// graphics card a copy costs a screenful of pixels, where those quads often cost two.
class Underlay {
 public:
  // Paints an opaque pass over the renderer's target, which is `size` pixels, as `painter` would by itself.
  // `losses` counts the pictures let go of so far: a quad may then name another picture than it did.
  void paint(const Pass& pass, Painter& painter, SDL_Renderer& renderer, SDL_Point size,
             std::uint64_t losses);
  // Lets go of the texture, as a lost context must.
  void reset() { *this = {}; }
  // Holds nothing more, and hands over the texture for other work, so that no more memory is needed for it.
  TextureHandle give_up();
  // Takes a texture back for the next time that it holds quads.
  void take_back(TextureHandle texture);

 private:
  // Paints the first `count` quads of `pass` into the texture, and says whether it could.
  bool hold(const Pass& pass, std::size_t count, Painter& painter, SDL_Renderer& renderer, SDL_Point size);

  TextureHandle texture_;
  // The last frame's pass, and where it was painted.
  std::vector<Quad> seen_;
  Rect clip_;
  SDL_Rect pixels_{};
  SDL_Point size_{};
  std::uint64_t losses_ = 0;
  // How many of the first quads of `seen_` the texture holds, and how many it should hold if they stay.
  std::size_t held_ = 0;
  std::size_t worth_holding_ = 0;
};

}  // namespace engine::sdl
