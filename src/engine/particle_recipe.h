#pragma once

#include "engine/platform.h"

namespace engine {

// A number that is drawn anew for each particle, evenly between two bounds.
struct Spread {
  float low = 0;
  float high = 0;
};

// What a particle file says. Each member has the key of its name; a spread is written "low high", or as
// one number.
struct ParticleRecipe {
  // Reads assets/particles/`name`. A missing or damaged file costs a warning, and emits nothing.
  static ParticleRecipe load(const std::string& name);

  // File names, separated by blanks. Each particle shows one of them.
  std::vector<std::string> pictures;
  // Such as "ff7a6b ffd15c". Each particle is tinted with one of them; white without the key.
  std::vector<Color> colors;

  // How many particles come at once at the start.
  float burst = 0;
  // How many come each second after that, and for how long: until stopped without a duration.
  float rate = 0;
  float duration = 0;

  // Where a particle is born, from the system's position.
  Spread x, y;
  Spread life;
  // Degrees counter-clockwise from the right, and units a second.
  Spread direction, speed;
  // A pull downward, in units a second squared, and the share of its speed that a particle loses each second.
  float gravity = 0;
  float drag = 0;
  // Its width at birth, and the factor by which that has changed at its death.
  Spread size;
  float growth = 1;
  // Degrees, and degrees a second.
  Spread angle, spin;
  // The last share of its life, over which a particle fades away.
  float fade = 0;
};

}  // namespace engine
