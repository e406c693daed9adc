#pragma once

#include <random>

#include "engine/node.h"
#include "engine/particle_recipe.h"

namespace engine {

// A source of particles. They live in the node's own coordinates, so they move, turn and scale with it.
class ParticleSystem : public Node {
 public:
  // Starts emitting with the next tick, unless it is stopped first.
  explicit ParticleSystem(const std::string& file);

  // Clears the particles and emits from the beginning.
  void start();
  // Emits no more. Particles that are under way live out their time.
  void stop() { emitting_ = false; }
  // Tints the particles to come with one colour, in place of the file's. Components are cut off at 1.
  void set_start_color(float red, float green, float blue);

 private:
  struct Particle {
    Texture* texture;
    Color color;
    Point position;
    Point velocity;
    float size;
    float angle;
    float spin;
    float life;
    float age = 0;
  };

  void advance(Seconds elapsed) override;
  void draw(Pass& pass, const Transform& to_window) const override;
  void emit(float elapsed);
  Particle new_particle();
  float draw_from(Spread spread);

  ParticleRecipe recipe_;
  std::vector<std::shared_ptr<Texture>> textures_;
  std::vector<Particle> particles_;
  std::minstd_rand random_;
  bool emitting_ = false;
  float emitting_for_ = 0;
  float owed_ = 0;
};

}  // namespace engine
