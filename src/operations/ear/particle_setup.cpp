/*
 * Waits out a delay, then fires a pop or a celebration. Both kinds of request write the same place
 * fields, which are read only when a timer fires.
 */
#include "operations/ear/particle_setup.h"

#include "app/sounds.h"

namespace tandoloop {
namespace {

constexpr int kForemost = 1215752192;

}  // namespace

void ParticleSetup::EventParticle(bool at_top_centre, Point point, Seconds delay) {
  at_top_centre_ = at_top_centre;
  point_ = point;
  schedule_once(&ParticleSetup::event_complete, delay);
}

void ParticleSetup::ResetParticle(bool at_top_centre, Point point, Seconds delay) {
  at_top_centre_ = at_top_centre;
  point_ = point;
  schedule_once(&ParticleSetup::ResetTimer, delay);
}

void ParticleSetup::event_complete() {
  audio().play(kCompletionSound);
  add_particles(*this, kPopBurst, {.at = point_, .z = kForemost});
}

void ParticleSetup::ResetTimer() {
  // Here point_ is ignored: the stars go to the middle of the top edge, at z 9990.
  if (at_top_centre_) {
    audio().stop_all_effects();
    celebrate(*this, {kCentre.x, kDesignSize.height}, 9990);
  } else {
    celebrate(*this, point_, kForemost);
  }
}

}  // namespace tandoloop
