#pragma once

#include "engine/sdl/mp4.h"

namespace engine::sdl {

struct Samples {
  int rate = 0;
  int channels = 0;
  // The channels take turns.
  std::vector<std::int16_t> values;
};

// Decodes an .m4a file, which SDL_mixer can't. Gives nothing for a damaged one.
std::optional<Samples> decode_m4a(Bytes file);

}  // namespace engine::sdl
