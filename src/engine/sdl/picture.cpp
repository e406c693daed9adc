#include "engine/sdl/picture.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <span>

namespace engine::sdl {
namespace {

constexpr Uint32 kAlpha = 0xff000000;

// Through libpng's own reader, straight into ARGB8888. It keeps what it thinks of a damaged file to itself,
// where SDL_image's would tell stderr while the game's log speaks there from another thread.
SurfaceHandle decode_png(std::string_view bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return nullptr;
  image.format = PNG_FORMAT_BGRA;
  SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(
      0, static_cast<int>(image.width), static_cast<int>(image.height), 32, SDL_PIXELFORMAT_ARGB8888));
  if (surface && png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr)) {
    return surface;
  }
  png_image_free(&image);
  return nullptr;
}

// SDL_image would make up the rest of a JPEG that breaks off, and call that a success.
SurfaceHandle load_whole(const Path& file) {
  std::size_t size = 0;
  const Handle<char, SDL_free> contents(static_cast<char*>(SDL_LoadFile(file.c_str(), &size)));
  if (!contents) return nullptr;
  const std::string_view bytes(contents.get(), size);
  if (bytes.starts_with("\x89PNG")) return decode_png(bytes);
  if (bytes.starts_with("\xff\xd8") && bytes.rfind("\xff\xd9") == bytes.npos) return nullptr;
  return SurfaceHandle(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(size)), 1));
}

std::span<const Uint32> row(const SDL_Surface& surface, int y) {
  return {static_cast<const Uint32*>(surface.pixels) + y * surface.pitch / 4, static_cast<size_t>(surface.w)};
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

// Whether the pixels of a box, and those that filtering reaches from it, are all clear, all opaque, or mixed.
enum class Cover { kClear, kOpaque, kMixed };

Cover cover_of(const SDL_Surface& surface, const SDL_Rect& box) {
  const SDL_Rect whole{0, 0, surface.w, surface.h}, wider{box.x - 1, box.y - 1, box.w + 2, box.h + 2};
  SDL_Rect reach;
  SDL_IntersectRect(&wider, &whole, &reach);
  Uint32 lowest = kAlpha, highest = 0;
  for (int y = reach.y; y < reach.y + reach.h; ++y) {
    for (const Uint32 pixel : row(surface, y).subspan(reach.x, reach.w)) {
      lowest = std::min(lowest, pixel & kAlpha);
      highest = std::max(highest, pixel & kAlpha);
    }
  }
  return highest == 0 ? Cover::kClear : lowest == kAlpha ? Cover::kOpaque : Cover::kMixed;
}

// Cells of the part in a grid, clear ones left out, and the rest joined where they line up.
std::vector<Patch> patches_of(const SDL_Surface& surface, const SDL_Rect& part) {
  constexpr int kCell = 32;
  std::vector<Patch> patches;
  for (int y = part.y; y < part.y + part.h; y += kCell) {
    const std::size_t this_row = patches.size();
    const int height = std::min(kCell, part.y + part.h - y);
    for (int x = part.x; x < part.x + part.w; x += kCell) {
      const SDL_Rect cell{x, y, std::min(kCell, part.x + part.w - x), height};
      const Cover cover = cover_of(surface, cell);
      if (cover == Cover::kClear) continue;
      const Patch patch{cell, cover == Cover::kOpaque};
      Patch* left = patches.size() > this_row ? &patches.back() : nullptr;
      if (left && left->opaque == patch.opaque && left->box.x + left->box.w == x) {
        left->box.w += cell.w;
      } else {
        patches.push_back(patch);
      }
    }
    // A run of the row that has one of the same width and kind just above it lengthens that one.
    for (std::size_t index = this_row; index < patches.size();) {
      const Patch& patch = patches[index];
      const auto above = std::find_if(patches.begin(), patches.begin() + this_row, [&](const Patch& it) {
        return it.opaque == patch.opaque && it.box.x == patch.box.x && it.box.w == patch.box.w &&
               it.box.y + it.box.h == y;
      });
      if (above == patches.begin() + this_row) {
        ++index;
        continue;
      }
      above->box.h += height;
      patches.erase(patches.begin() + index);
    }
  }
  return patches;
}

}  // namespace

Pixels decode_picture(const Path& file) {
  // Left to itself, SDL_image sets its decoders up on first use, which two threads must not do at once.
  [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

  SurfaceHandle surface = load_whole(file);
  if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  }
  if (!surface) return {};
  const SDL_Rect part = visible_part(*surface);
  std::vector<Patch> patches = patches_of(*surface, part);
  // An opaque patch reaches no pixel that isn't, so a clear stretch would have left one mixed.
  const bool opaque = !patches.empty() && std::ranges::all_of(patches, &Patch::opaque) &&
                      part.w == surface->w && part.h == surface->h;
  // Blended, a small picture goes in one call with those around it, and blending an opaque pixel changes
  // nothing.
  if (is_small(part)) patches = {{part, false}};
  return {std::move(surface), part, opaque, std::move(patches)};
}

bool write_png(SDL_Surface& surface, const Path& file) {
  // SDL_image overlooks failed writes, as on a full disk. The stream remembers them.
  const Handle<std::FILE, std::fclose> stream(std::fopen(file.c_str(), "wb"));
  return stream && IMG_SavePNG_RW(&surface, SDL_RWFromFP(stream.get(), SDL_FALSE), 1) == 0 &&
         std::fflush(stream.get()) == 0 && !std::ferror(stream.get());
}

}  // namespace engine::sdl
