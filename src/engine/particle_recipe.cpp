/*
 * Reads a particle file into a recipe. Reader splits the text of a key into words and falls back
 * to a default where there are none, so load() can fill in every member first and judge the result
 * once at the end.
 */
#include "engine/particle_recipe.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "engine/engine.h"

namespace engine {
namespace {

// Keeps a damaged file from flooding the screen.
constexpr float kMostParticles = 1000;

class Reader {
 public:
  explicit Reader(PropertyList properties) : properties_(std::move(properties)) {}

  float number(const std::string& key, float otherwise = 0) {
    float value = 0;
    return words(key) >> value ? value : otherwise;
  }

  Spread spread(const std::string& key) {
    Spread value;
    // "80 120" gives 80 to 120, and "80" alone gives 80 to 80.
    if (!(words(key) >> value.low >> value.high)) value.high = value.low;
    return value;
  }

  std::vector<std::string> names(const std::string& key) {
    std::istringstream in = words(key);
    return {std::istream_iterator<std::string>(in), {}};
  }

  std::vector<Color> colors(const std::string& key) {
    std::vector<Color> colors;
    std::istringstream in = words(key);
    for (unsigned rgb = 0; in >> std::hex >> rgb;) {
      // The casts keep the low byte: ff7a6b splits into ff, 7a and 6b.
      colors.push_back({static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                        static_cast<std::uint8_t>(rgb)});
    }
    // Never empty, since new_particle() takes a remainder by the number of colours.
    if (colors.empty()) colors.emplace_back();
    return colors;
  }

 private:
  // A missing key gives an empty text, and so a stream without words.
  std::istringstream words(const std::string& key) { return std::istringstream(properties_[key]); }

  PropertyList properties_;
};

}  // namespace

ParticleRecipe ParticleRecipe::load(const std::string& name) {
  // A file that can't be read counts as an empty one, which fails the check below.
  Reader file(platform().read_property_list(platform().assets / "particles" / name).value_or(PropertyList{}));
  ParticleRecipe recipe{
      .pictures = file.names("pictures"),
      .colors = file.colors("colors"),
      .burst = std::min(file.number("burst"), kMostParticles),
      .rate = std::min(file.number("rate"), kMostParticles),
      .duration = file.number("duration"),
      .x = file.spread("x"),
      .y = file.spread("y"),
      .life = file.spread("life"),
      .direction = file.spread("direction"),
      .speed = file.spread("speed"),
      .gravity = file.number("gravity"),
      .drag = file.number("drag"),
      .size = file.spread("size"),
      .growth = file.number("growth", 1),
      .angle = file.spread("angle"),
      .spin = file.spread("spin"),
      .fade = file.number("fade"),
  };
  // ParticleSystem::draw() divides by the life, so it must not be zero.
  if (!recipe.pictures.empty() && recipe.life.low > 0) return recipe;
  warn("cannot load particles " + name);
  // Without pictures the system doesn't emit, so the empty colour list is not drawn from.
  return {};
}

}  // namespace engine
