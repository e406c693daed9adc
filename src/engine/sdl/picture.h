#pragma once

#include <vector>

#include "engine/platform.h"
#include "engine/sdl/handles.h"

namespace engine::sdl {

// A part of a picture that is worth a quad of its own.
struct Patch {
  // In pixels from the picture's top left corner.
  SDL_Rect box{};
  // Its pixels, and all that filtering reaches from them, are opaque: it can be copied without blending.
  bool opaque = false;
};

// A decoded picture.
struct Pixels {
  // In ARGB8888. Null for a damaged file.
  SurfaceHandle surface;
  // All but its clear margins, which would only cost memory and time. From the top left corner.
  SDL_Rect part{};
  bool opaque = false;
  // They tile `part` but for its clear stretches, row by row from the top.
  std::vector<Patch> patches;
};

// Whether a picture's visible part is small. A small picture is drawn in one piece, blended, so that the
// quads of a particle system go in one call to draw: patches that took turns at blending would need two calls
// for each quad.
inline bool is_small(const SDL_Rect& part) { return part.w * part.h < 128 * 128; }

// Decodes a PNG or JPEG file. Any thread may call it.
Pixels decode_picture(const Path& file);

// Writes a PNG file, and says whether all of it was written.
bool write_png(SDL_Surface& surface, const Path& file);

}  // namespace engine::sdl
