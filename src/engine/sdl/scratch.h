#pragma once

#include <functional>
#include <optional>

#include "engine/frame.h"
#include "engine/sdl/handles.h"

namespace engine::sdl {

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

}  // namespace engine::sdl
