#pragma once

#include "app/scene_layer.h"

namespace tandoloop {

inline constexpr char kPopBurst[] = "pop.plist";

// A clear overlay that fires one burst, with its chime, after a delay. A request that comes while another is
// pending changes where that one fires, but not when.
class ParticleSetup : public Layer, public Makers<ParticleSetup> {
 public:
  // Asks for the small pop of a single target, which pays no heed to `at_top_centre`.
  void EventParticle(bool at_top_centre, Point point, Seconds delay);
  // Asks for the stars of a finished tool. At the top centre they first silence every other effect.
  void ResetParticle(bool at_top_centre, Point point, Seconds delay);

 private:
  void event_complete();
  void ResetTimer();

  bool at_top_centre_ = false;
  Point point_;
};

}  // namespace tandoloop
