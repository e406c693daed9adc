#include "engine/sdl/picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <span>

namespace engine::sdl {
namespace {

constexpr Uint32 kAlpha = 0xff000000;

// SDL_image would make up the rest of a JPEG that breaks off, and call that a success.
SurfaceHandle load_whole(const Path& file) {
  std::size_t size = 0;
  const Handle<char, SDL_free> contents(static_cast<char*>(SDL_LoadFile(file.c_str(), &size)));
  if (!contents) return nullptr;
  const std::string_view bytes(contents.get(), size);
  if (bytes.starts_with("\xff\xd8") && bytes.rfind("\xff\xd9") == bytes.npos) return nullptr;
  return SurfaceHandle(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(size)), 1));
}

std::span<const Uint32> row(const SDL_Surface& surface, int y) {
  return {static_cast<const Uint32*>(surface.pixels) + y * surface.pitch / 4, static_cast<size_t>(surface.w)};
}

bool is_opaque(const SDL_Surface& surface) {
  for (int y = 0; y < surface.h; ++y) {
    if (std::ranges::any_of(row(surface, y), [](Uint32 pixel) { return pixel < kAlpha; })) return false;
  }
  return true;
}

// The box around all that shows, and one clear pixel around that for filtering to fade into.
SDL_Rect visible_part(const SDL_Surface& surface) {
  const auto shows = [](Uint32 pixel) { return (pixel & kAlpha) != 0; };
  SDL_Rect part{0, 0, 0, 0};
  for (int y = 0; y < surface.h; ++y) {
    const auto pixels = row(surface, y);
    const auto first = std::ranges::find_if(pixels, shows);
    if (first == pixels.end()) continue;
    const auto end = std::find_if(pixels.rbegin(), pixels.rend(), shows).base();
    const SDL_Rect line{static_cast<int>(first - pixels.begin()) - 1, y - 1,
                        static_cast<int>(end - first) + 2, 3};
    SDL_UnionRect(&part, &line, &part);
  }
  const SDL_Rect whole{0, 0, surface.w, surface.h};
  return SDL_IntersectRect(&part, &whole, &part) ? part : SDL_Rect{0, 0, 1, 1};
}

}  // namespace

Pixels decode_picture(const Path& file) {
  // Left to itself, SDL_image sets its decoders up on first use, which two threads must not do at once.
  [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

  SurfaceHandle surface = load_whole(file);
  if (surface) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!surface) return {};
  const SDL_Rect part = visible_part(*surface);
  const bool opaque = is_opaque(*surface);
  return {std::move(surface), part, opaque};
}

bool write_png(SDL_Surface& surface, const Path& file) {
  // SDL_image overlooks failed writes, as on a full disk. The stream remembers them.
  const Handle<std::FILE, std::fclose> stream(std::fopen(file.c_str(), "wb"));
  return stream && IMG_SavePNG_RW(&surface, SDL_RWFromFP(stream.get(), SDL_FALSE), 1) == 0 &&
         std::fflush(stream.get()) == 0 && !std::ferror(stream.get());
}

}  // namespace engine::sdl
