// The liver with its nine sore spots, as both the scan and the operation show it.
#pragma once

#include <array>

#include "app/design.h"

namespace tandoloop::liver {

inline constexpr int kSpotCount = 9;

// One of something for each spot.
template <class Each>
using PerSpot = std::array<Each, kSpotCount>;

// Adds the inside of the belly and the liver, and gives the sore spots on it.
PerSpot<Sprite*> add_sore_liver(Node& parent);
// Adds a picture in the place and size of each spot.
PerSpot<Sprite*> add_on_every_spot(Node& parent, const std::string& picture);

}  // namespace tandoloop::liver
