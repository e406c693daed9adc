// The program is linked with --wrap for these functions of SDL's, so that each call comes here first.
#include "calls.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>

namespace bench {

// Each wrapper tests this before it builds any text, and passes the call straight on while it is
// false.
bool listing = false;

namespace {

std::vector<std::string> calls;

// A texture by its size and kind, and a number of its own in the order that they were first seen.
std::string texture_name(SDL_Texture* texture) {
  if (!texture) return "plain";
  // Lives as long as the program, so a texture keeps its number from one list to the next.
  static std::map<SDL_Texture*, int> numbers;
  // The size is read before anything is inserted, so the first texture gets 1. For a texture
  // already in the map, emplace changes nothing and hands back its old number.
  const int number = numbers.emplace(texture, int(numbers.size()) + 1).first->second;
  int access = 0, width = 0, height = 0;
  SDL_QueryTexture(texture, nullptr, &access, &width, &height);
  // Being a render target is tested first: a target of 1024x1024 is "scratch", not "page".
  // Otherwise 2048x1024 is a "page" and 1024x512 is "own".
  const char* kind = access == SDL_TEXTUREACCESS_TARGET ? "scratch"
                     : width >= 1024 && height == 1024  ? "page"
                                                        : "own";
  return std::string(kind) + ' ' + std::to_string(width) + 'x' + std::to_string(height) + " #" +
         std::to_string(number);
}

// Anything other than plain copying counts as "blend", additive and modulating modes included.
const char* blend_name(SDL_BlendMode blend) { return blend == SDL_BLENDMODE_NONE ? "copy" : "blend"; }

// How the texture's texels are found: each pixel's own, or filtered between the four nearest.
const char* scale_name(SDL_Texture* texture) {
  SDL_ScaleMode scale = SDL_ScaleModeLinear;
  if (texture) SDL_GetTextureScaleMode(texture, &scale);
  return scale == SDL_ScaleModeNearest ? " nearest" : "";
}

// Rounds to whole pixels, so the end of a line reads like " at 10,20 300x40".
void add(const std::string& what, SDL_FRect box) {
  char where[96];
  std::snprintf(where, sizeof where, " at %.0f,%.0f %.0fx%.0f", box.x, box.y, box.w, box.h);
  calls.push_back(what + where);
}

}  // namespace

void list_calls() { listing = true; }

// Listing stays on; only the lines gathered so far are handed over.
std::vector<std::string> take_calls() { return std::exchange(calls, {}); }

}  // namespace bench

extern "C" {

// The linker binds these names to SDL's own functions. A wrapper must call them and not the plain
// names, which would lead back to the wrapper without end. C linkage keeps the names exactly as
// the linker looks for them.
int __real_SDL_RenderGeometry(SDL_Renderer*, SDL_Texture*, const SDL_Vertex*, int, const int*, int);
int __real_SDL_RenderCopy(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_Rect*);
int __real_SDL_RenderFillRect(SDL_Renderer*, const SDL_Rect*);

int __wrap_SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                              int count, const int* indices, int index_count) {
  if (!bench::listing)
    return __real_SDL_RenderGeometry(renderer, texture, vertices, count, indices, index_count);
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  // SDL blends textured geometry by the texture's mode, and untextured geometry by the renderer's
  // draw mode.
  if (texture) {
    SDL_GetTextureBlendMode(texture, &blend);
  } else {
    SDL_GetRenderDrawBlendMode(renderer, &blend);
  }
  // Starts inside out, so that the first vertex sets all four edges. Corners at (10, 20) and (30,
  // 60) are listed as 10,20 20x40.
  float left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
  for (int index = 0; index < count; ++index) {
    left = std::min(left, vertices[index].position.x), right = std::max(right, vertices[index].position.x);
    top = std::min(top, vertices[index].position.y), bottom = std::max(bottom, vertices[index].position.y);
  }
  // Takes six vertices to a piece, so 24 make 4 pieces; the indices don't enter into it.
  bench::add("geometry " + bench::texture_name(texture) + ' ' + bench::blend_name(blend) +
                 bench::scale_name(texture) + ", " + std::to_string(count / 6) + " pieces",
             {left, top, right - left, bottom - top});
  return __real_SDL_RenderGeometry(renderer, texture, vertices, count, indices, index_count);
}

int __wrap_SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* from,
                          const SDL_Rect* to) {
  if (!bench::listing) return __real_SDL_RenderCopy(renderer, texture, from, to);
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(texture, &blend);
  // To SDL a null box means the whole target, but it is listed as 0,0 0x0. The part of the texture
  // copied from isn't listed.
  const SDL_FRect box = to ? SDL_FRect{float(to->x), float(to->y), float(to->w), float(to->h)} : SDL_FRect{};
  bench::add(
      "copy " + bench::texture_name(texture) + ' ' + bench::blend_name(blend) + bench::scale_name(texture),
      box);
  return __real_SDL_RenderCopy(renderer, texture, from, to);
}

int __wrap_SDL_RenderFillRect(SDL_Renderer* renderer, const SDL_Rect* box) {
  if (!bench::listing) return __real_SDL_RenderFillRect(renderer, box);
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetRenderDrawBlendMode(renderer, &blend);
  // A null box, which fills the whole target, is listed as zeros here too.
  const SDL_FRect at =
      box ? SDL_FRect{float(box->x), float(box->y), float(box->w), float(box->h)} : SDL_FRect{};
  bench::add(std::string("fill ") + bench::blend_name(blend), at);
  return __real_SDL_RenderFillRect(renderer, box);
}
}
