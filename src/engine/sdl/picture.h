#pragma once

#include "engine/platform.h"
#include "engine/sdl/handles.h"

namespace engine::sdl {

// A decoded picture.
struct Pixels {
  // In ARGB8888. Null for a damaged file.
  SurfaceHandle surface;
  // All but its clear margins, which would only cost memory and time. From the top left corner.
  SDL_Rect part{};
  bool opaque = false;
};

// Decodes a PNG or JPEG file. Any thread may call it.
Pixels decode_picture(const Path& file);

// Writes a PNG file, and says whether all of it was written.
bool write_png(SDL_Surface& surface, const Path& file);

}  // namespace engine::sdl
