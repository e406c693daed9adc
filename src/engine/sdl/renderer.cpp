#include "engine/sdl/renderer.h"

#include <algorithm>

#include "engine/sdl/picture.h"

namespace engine::sdl {
namespace {

// The window is a base, so that it is made before the renderer and outlives it.
struct OffScreenWindow {
  Window window;
};

struct OffScreenRenderer : OffScreenWindow, WindowRenderer {
  explicit OffScreenRenderer(Size size)
      : OffScreenWindow{Window::off_screen(size)}, WindowRenderer(window, {0, 0, 0}) {}
};

}  // namespace

void WindowRenderer::present(const Frame& frame) {
  SDL_Point size{};
  SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
  draw(frame, nullptr, size, fit(window_.shape(), size));
  SDL_RenderPresent(renderer_.get());
}

bool WindowRenderer::save_png(const Frame& frame, const Path& file) {
  const SDL_Point size{static_cast<int>(frame.size.width), static_cast<int>(frame.size.height)};
  const TextureHandle target = target_of(*renderer_, size);
  const SurfaceHandle shot(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
  if (!target || !shot) return false;
  draw(frame, target.get(), size, {0, 0, size.x, size.y});
  const bool read =
      SDL_RenderReadPixels(renderer_.get(), nullptr, shot->format->format, shot->pixels, shot->pitch) == 0;
  SDL_SetRenderTarget(renderer_.get(), nullptr);
  return read && write_png(*shot, file);
}

void WindowRenderer::restore() {
  sheet_.reset();
  underlay_.reset();
  gallery_.clear();
  renderer_.reset();
  open();
}

void WindowRenderer::open() {
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  renderer_.reset(
      SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE));
  if (!renderer_) throw Error("cannot draw in the window");
}

// The margin's colour around where the frame goes, and black there unless the frame covers it all. Without a
// graphics card, clearing what is painted over anyway costs about what copying a screenful does.
void WindowRenderer::clear(SDL_Point size, const SDL_Rect& picture, bool covered) {
  SDL_Renderer* renderer = renderer_.get();
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  const int right = picture.x + picture.w, bottom = picture.y + picture.h;
  const SDL_Rect margins[] = {{0, 0, picture.x, size.y},
                              {right, 0, size.x - right, size.y},
                              {picture.x, 0, picture.w, picture.y},
                              {picture.x, bottom, picture.w, size.y - bottom}};
  SDL_SetRenderDrawColor(renderer, margin_.red, margin_.green, margin_.blue, 255);
  for (const SDL_Rect& margin : margins) {
    if (!SDL_RectEmpty(&margin)) SDL_RenderFillRect(renderer, &margin);
  }
  if (covered) return;
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderFillRect(renderer, &picture);
}

void WindowRenderer::draw(const Frame& frame, SDL_Texture* target, SDL_Point size, const SDL_Rect& picture) {
  SDL_Renderer* renderer = renderer_.get();
  const Uint64 start = SDL_GetPerformanceCounter();
  last_frame_.pictures = gallery_.prepare(frame, *renderer);
  last_frame_.decoding_ms =
      double(SDL_GetPerformanceCounter() - start) * 1000 / SDL_GetPerformanceFrequency();
  SDL_SetRenderTarget(renderer, target);
  last_frame_.tally = {};
  Painter painter(*renderer, gallery_, frame.size, picture);
  const bool fades = std::ranges::any_of(frame.passes, [](const Pass& pass) { return pass.opacity < 1; });
  // A first pass that doesn't fade replaces all that is inside its clip box.
  SDL_Rect first{};
  if (!frame.passes.empty() && frame.passes.front().opacity >= 1) {
    first = painter.to_pixels(frame.passes.front().clip);
  }
  SDL_Rect covered{};
  clear(size, picture, SDL_IntersectRect(&first, &picture, &covered) && SDL_RectEquals(&covered, &picture));
  // The sheet for a pass that fades and the underlay take turns with one texture. Made and let go of at each
  // turn, it would leave the memory more and more broken up.
  TextureHandle sheet = std::move(sheet_);
  if (fades && !sheet) sheet = underlay_.give_up();
  if (!fades && sheet) underlay_.take_back(std::move(sheet));
  for (const Pass& pass : frame.passes) {
    if (!fades && &pass == &frame.passes.front()) {
      underlay_.paint(pass, painter, *renderer, size, gallery_.losses());
      continue;
    }
    if (pass.opacity >= 1) {
      painter.paint(pass);
      continue;
    }
    sheet = target_of(*renderer, size, std::move(sheet));
    SDL_SetRenderTarget(renderer, sheet.get());
    painter.paint(pass);
    SDL_SetRenderTarget(renderer, target);
    const SDL_Rect clip = painter.to_pixels(pass.clip);
    SDL_SetTextureBlendMode(sheet.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(sheet.get(), static_cast<Uint8>(std::max(pass.opacity, 0.0f) * 255 + 0.5f));
    SDL_RenderCopy(renderer, sheet.get(), &clip, &clip);
    last_frame_.tally.covered += double(clip.w) * clip.h;
    last_frame_.tally.blended += double(clip.w) * clip.h;
  }
  if (fades) sheet_ = std::move(sheet);
  last_frame_.tally.covered += painter.tally().covered;
  last_frame_.tally.blended += painter.tally().blended;
  last_frame_.tally.batches += painter.tally().batches;
}

std::unique_ptr<Renderer> make_off_screen_renderer(Size size) {
  return std::make_unique<OffScreenRenderer>(size);
}

}  // namespace engine::sdl
