#pragma once

#include "engine/platform.h"

namespace engine::sdl {

// The mixer on the default audio device, or a silent one where there is none, with a warning that gives
// SDL's reason. There is one at a time.
std::unique_ptr<Mixer> open_mixer();

}  // namespace engine::sdl
