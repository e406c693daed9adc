/*
 * Moves, emits and draws particles by a recipe. Each tick, advance() moves and ages those there
 * are, drops the ones whose life is over, and only then emits, so a new particle is first drawn
 * where it was born. Births are counted in owed_, which the burst fills at the start and the rate
 * tops up.
 */
#include "engine/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace engine {

ParticleSystem::ParticleSystem(const std::string& file)
    : recipe_(ParticleRecipe::load(file)), random_(random_number()) {
  for (const std::string& picture : recipe_.pictures) {
    // A picture without a texture is left out. textures_ keeps the others alive for the plain
    // pointers in the particles.
    if (std::shared_ptr<Texture> texture = textures().get(picture)) textures_.push_back(std::move(texture));
  }
  start();
}

void ParticleSystem::start() {
  particles_.clear();
  // new_particle() takes a remainder by the number of textures, so there must be one.
  emitting_ = !textures_.empty();
  emitting_for_ = 0;
  owed_ = recipe_.burst;
}

void ParticleSystem::set_start_color(float red, float green, float blue) {
  const auto byte = [](float share) { return static_cast<std::uint8_t>(255 * std::clamp(share, 0.f, 1.f)); };
  recipe_.colors = {{byte(red), byte(green), byte(blue)}};
}

void ParticleSystem::advance(Seconds elapsed) {
  Node::advance(elapsed);
  const auto step = static_cast<float>(elapsed);
  for (Particle& particle : particles_) {
    // Speed changes before the place does. With a drag of 0.5 and a step of 0.1, 0.95 of the
    // velocity is left before gravity pulls.
    particle.velocity = particle.velocity * (1 - recipe_.drag * step) - Point{0, recipe_.gravity * step};
    particle.position = particle.position + particle.velocity * step;
    particle.angle += particle.spin * step;
    particle.age += step;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  if (emitting_) emit(step);
}

void ParticleSystem::draw(Pass& pass, const Transform& to_window) const {
  for (const Particle& particle : particles_) {
    const float lived = particle.age / particle.life;
    const Size picture = particle.texture->size();
    // A size of 20 and a growth of 2 on a picture 40 wide scale from 0.5 at birth to 0.75 at half
    // its life.
    const float scale = particle.size * std::lerp(1.f, recipe_.growth, lived) / picture.width;
    // With a fade of 0.25, a particle at 0.9 of its life has 0.1 / 0.25 = 0.4 opacity. A fade of 0
    // never reaches the division, as lived stays below 1.
    const float opacity = 1 - lived < recipe_.fade ? (1 - lived) / recipe_.fade : 1;
    pass.add({.texture = particle.texture,
              .window = Rect::of(picture),
              .color = particle.color,
              .opacity = static_cast<std::uint8_t>(255 * opacity)},
             Rect::of(picture),
             to_window * Transform::about(picture.centre(), scale, particle.angle, particle.position));
  }
}

void ParticleSystem::emit(float elapsed) {
  // The fraction is carried over: at 25 a second and ticks of 0.1, 2.5 are owed, two are born, and
  // the next tick has 3.
  for (owed_ += recipe_.rate * elapsed; owed_ >= 1; --owed_) particles_.push_back(new_particle());
  emitting_for_ += elapsed;
  if (recipe_.duration > 0 && emitting_for_ >= recipe_.duration) stop();
}

ParticleSystem::Particle ParticleSystem::new_particle() {
  // A unit vector. The minus sign is there because the file counts degrees counter-clockwise.
  const Point heading = Transform::about({}, 1, -draw_from(recipe_.direction), {}).x_axis;
  // The draws are made in this order, so moving a member changes what a given seed produces.
  return {.texture = textures_[random_() % textures_.size()].get(),
          .color = recipe_.colors[random_() % recipe_.colors.size()],
          .position = {draw_from(recipe_.x), draw_from(recipe_.y)},
          .velocity = heading * draw_from(recipe_.speed),
          .size = draw_from(recipe_.size),
          .angle = draw_from(recipe_.angle),
          .spin = draw_from(recipe_.spin),
          .life = draw_from(recipe_.life)};
}

float ParticleSystem::draw_from(Spread spread) {
  return std::lerp(spread.low, spread.high, std::uniform_real_distribution<float>()(random_));
}

}  // namespace engine
