/*
 * Keeps one texture across frames, made at the first painting after its renderer or size changes.
 */
#include "engine/sdl/scratch.h"

namespace engine::sdl {

TextureHandle target_of(SDL_Renderer& renderer, SDL_Point size) {
  return TextureHandle(
      SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
}

void Scratch::use(SDL_Renderer& renderer, SDL_Point size) {
  if (&renderer == renderer_ && size.x == size_.x && size.y == size_.y) return;
  reset();
  renderer_ = &renderer;
  size_ = size;
}

bool Scratch::paint_in(Borrower borrower, const std::function<void()>& paint) {
  borrower_ = borrower;
  if (!texture_) texture_ = target_of(*renderer_, size_);
  // The target in use may itself be a texture, as when a frame is saved, so it is put back
  // afterwards rather than the window.
  SDL_Texture* const target = SDL_GetRenderTarget(renderer_);
  if (!texture_ || SDL_SetRenderTarget(renderer_, texture_.get()) != 0) return false;
  paint();
  SDL_SetRenderTarget(renderer_, target);
  return true;
}

}  // namespace engine::sdl
