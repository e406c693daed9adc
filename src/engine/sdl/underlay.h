#pragma once

#include "engine/sdl/painter.h"

namespace engine::sdl {

// The back of a scene that stays as it is from one frame to the next: its backdrop and the quads right over
// it, and those further up that are the same as before and touch none below them that changed, painted once
// into a texture of their own and copied from there for as long as they stay. Without a graphics card a copy
// costs a screenful of pixels, where those quads often cost two.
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
  // Which quads of a pass are as in the last frame and touch none before them that aren't: they may be
  // painted first.
  std::vector<bool> still_quads(const Pass& pass) const;
  // Whether the quads that `quads` marks are as in the last frame and touch none of the others before them.
  bool can_go_first(const Pass& pass, const std::vector<bool>& quads) const;
  // Paints the quads that `quads` marks into the texture, and says whether it could.
  bool hold(const Pass& pass, const std::vector<bool>& quads, Painter& painter, SDL_Renderer& renderer,
            SDL_Point size);

  TextureHandle texture_;
  // The last frame's pass, and where it was painted.
  std::vector<Quad> seen_;
  Rect clip_;
  SDL_Rect pixels_{};
  SDL_Point size_{};
  std::uint64_t losses_ = 0;
  // The quads of `seen_` that the texture holds, and those that it should hold if they stay. Empty for none.
  std::vector<bool> held_;
  std::vector<bool> worth_holding_;
};

}  // namespace engine::sdl
