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

// Whether the first pass replaces all of the picture: one that doesn't fade replaces all inside its clip box.
bool covers(const Frame& frame, const Painter& painter, const SDL_Rect& picture) {
  if (frame.passes.empty() || frame.passes.front().opacity < 1) return false;
  const SDL_Rect first = painter.clip_of(frame.passes.front());
  SDL_Rect covered{};
  return SDL_IntersectRect(&first, &picture, &covered) && SDL_RectEquals(&covered, &picture);
}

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
  scratch_.reset();
  faded_ = {};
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

// A frame goes to the screen in four stages: its pictures are made ready, the margins are cleared, the passes
// are painted in turn, and those that fade are blended over the ones before them.
void WindowRenderer::draw(const Frame& frame, SDL_Texture* target, SDL_Point size, const SDL_Rect& picture) {
  prepare(frame);
  SDL_SetRenderTarget(renderer_.get(), target);
  scratch_.use(*renderer_, size);
  Painter painter(*renderer_, gallery_, frame.size, picture);
  clear(size, picture, covers(frame, painter, picture));
  paint(frame, painter);
  last_frame_.tally = painter.tally();
}

// Makes images of the pictures that the frame shows for the first time, and counts the time that it takes.
void WindowRenderer::prepare(const Frame& frame) {
  const Uint64 start = SDL_GetPerformanceCounter();
  last_frame_.pictures = gallery_.prepare(frame, *renderer_);
  last_frame_.decoding_ms =
      double(SDL_GetPerformanceCounter() - start) * 1000 / SDL_GetPerformanceFrequency();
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

// The scratch texture is the underlay's in frames where no pass fades, and else the fading passes'.
void WindowRenderer::paint(const Frame& frame, Painter& painter) {
  const bool fades = std::ranges::any_of(frame.passes, [](const Pass& pass) { return pass.opacity < 1; });
  for (const Pass& pass : frame.passes) {
    if (pass.opacity < 1) {
      fade(pass, painter);
    } else if (&pass == &frame.passes.front() && !fades) {
      underlay_.paint(pass, painter, scratch_);
    } else {
      painter.paint(pass);
    }
  }
}

// A pass that fades is painted on the scratch texture, and blended from there as one picture. While it stays
// where it was, the texture still holds it as it was in the last frame, and only the box around the quads
// that changed is painted again: a scene that comes in often moves a hint or a glow and nothing more.
void WindowRenderer::fade(const Pass& pass, Painter& painter) {
  constexpr auto kFade = Scratch::Borrower::kFade;
  const Place place = painter.place_of(pass);
  const bool kept = scratch_.kept_for(kFade) && place == faded_.place;
  const std::optional<Rect> changed = kept ? changed_between(faded_.quads, pass.quads) : pass.clip;
  faded_ = {};
  if (changed && !scratch_.paint_in(kFade, [&] { painter.paint_within(pass, *changed); })) return;
  faded_ = {pass.quads, place};
  painter.copy(pass, *scratch_.kept_for(kFade), pass.opacity);
}

std::unique_ptr<Renderer> make_off_screen_renderer(Size size) {
  return std::make_unique<OffScreenRenderer>(size);
}

}  // namespace engine::sdl
