// Owners for what SDL hands out.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/sdl/hush.h"

namespace engine::sdl {

// Deletes by calling a C library's function.
template <auto release>
struct Releaser {
  void operator()(auto* thing) const { release(thing); }
};

template <class Thing, auto release>
using Handle = std::unique_ptr<Thing, Releaser<release>>;

using WindowHandle = Handle<SDL_Window, SDL_DestroyWindow>;
using RendererHandle = Handle<SDL_Renderer, SDL_DestroyRenderer>;
using TextureHandle = Handle<SDL_Texture, SDL_DestroyTexture>;
using SurfaceHandle = Handle<SDL_Surface, SDL_FreeSurface>;

// Something that the game can't run without has failed. The message ends in SDL's reason.
struct Error : std::runtime_error {
  explicit Error(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}
};

// Keeps a part of SDL running, if it would start.
class Subsystem {
 public:
  explicit Subsystem(Uint32 part) {
    const Hush hush;
    if (SDL_InitSubSystem(part) == 0) part_ = part;
  }
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem() { SDL_QuitSubSystem(part_); }

  explicit operator bool() const { return part_ != 0; }

 private:
  Uint32 part_ = 0;
};

}  // namespace engine::sdl
