#include "engine/sdl/underlay.h"

#include <algorithm>

namespace engine::sdl {
namespace {

// Quads that cover less of the pass than this many times over cost about what their copy would.
constexpr double kWorthFrom = 1.5;

}  // namespace

void Underlay::paint(const Pass& pass, Painter& painter, SDL_Renderer& renderer, SDL_Point size,
                     std::uint64_t losses) {
  const SDL_Rect clip = painter.to_pixels(pass.clip);
  const bool same_place = pass.clip == clip_ && SDL_RectEquals(&clip, &pixels_) && size.x == size_.x &&
                          size.y == size_.y && losses == losses_;
  // How many quads are as they were last time.
  const std::size_t still =
      same_place ? std::ranges::mismatch(pass.quads, seen_).in1 - pass.quads.begin() : 0;

  if (held_ == 0 || still < held_) {
    held_ = 0;
    if (worth_holding_ > 0 && still >= worth_holding_ &&
        hold(pass, worth_holding_, painter, renderer, size)) {
      held_ = worth_holding_;
    }
  }
  worth_holding_ = 0;
  if (held_ > 0) {
    painter.copy(pass, *texture_);
    painter.paint(pass, held_, pass.quads.size());
  } else if (still <= painter.backdrop_of(pass).value_or(0)) {
    painter.paint(pass);
  } else {
    // The quads that are still are measured, to be held if they stay so.
    const double before = painter.tally().covered;
    painter.paint(pass, 0, still);
    if (painter.tally().covered - before >= kWorthFrom * clip.w * clip.h) worth_holding_ = still;
    painter.paint(pass, still, pass.quads.size());
  }
  seen_ = pass.quads;
  clip_ = pass.clip;
  pixels_ = clip;
  size_ = size;
  losses_ = losses;
}

TextureHandle Underlay::give_up() {
  held_ = worth_holding_ = 0;
  return std::move(texture_);
}

void Underlay::take_back(TextureHandle texture) {
  if (!texture_) texture_ = std::move(texture);
}

bool Underlay::hold(const Pass& pass, std::size_t count, Painter& painter, SDL_Renderer& renderer,
                    SDL_Point size) {
  texture_ = target_of(renderer, size, std::move(texture_));
  SDL_Texture* const target = SDL_GetRenderTarget(&renderer);
  if (!texture_ || SDL_SetRenderTarget(&renderer, texture_.get()) != 0) return false;
  painter.paint(pass, 0, count);
  SDL_SetRenderTarget(&renderer, target);
  return true;
}

}  // namespace engine::sdl
