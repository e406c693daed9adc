/*
 * Starts one particle file at a time on a scene that holds only a backdrop besides, and judges it
 * by the pieces that show after given waits. Bursts must end unaided, while the notes run until
 * they are stopped.
 */
#include "support/headless_game.h"

namespace tandoloop::test {
namespace {

class ParticleFiles : public testing::Test {
 protected:
  // The scene owns the system that is returned, so the pointer is good only until the next start
  // opens another scene.
  ParticleSystem* start(const std::string& file, Point at = kCentre) {
    auto scene = std::make_unique<Scene>();
    add_sprite(*scene, "bg_02.png", {.at = kCentre});
    ParticleSystem* system = add_particles(*scene, file, {.at = at});
    game.open(std::move(scene));
    return system;
  }

  long particles_on_screen() {
    return std::ranges::count_if(game.sights(), [](const Sight& sight) {
      return sight.picture.starts_with("particle_") && Rect::of(kDesignSize).contains(sight.centre());
    });
  }

  HeadlessGame game;
};

TEST_F(ParticleFiles, BurstsShowAtOnceAndEndByThemselves) {
  const std::vector<std::pair<std::string, Seconds>> bursts{
      {"ColoredStars.plist", 2},          {kCompletionBurst, 2},
      {"PhaseCompleteParticle.plist", 7}, {"pop.plist", 1},
      {"hair_cut_part1.plist", 3.5},      {"CleaningSpre.plist", 1.5},
      {"leser_particle.plist", 1.5}};
  for (const auto& [file, over_after] : bursts) {
    start(file);
    game.wait(0.3);
    game.snapshot(file);
    EXPECT_GE(particles_on_screen(), 10) << file;
    game.wait(over_after - 0.3);
    // The one sight left is the backdrop.
    EXPECT_EQ(game.sights().size(), 1u) << file;
  }
}

// The ear's close-up sets it off there.
TEST_F(ParticleFiles, CompletionBurstShowsFromTheTopEdge) {
  start(kCompletionBurst, {384, 1024});
  game.wait(0.6);
  EXPECT_GE(particles_on_screen(), 15);
}

TEST_F(ParticleFiles, NotesGoOnUntilStopped) {
  ParticleSystem* notes = start("sound2.plist");
  game.wait(60);
  game.snapshot("sound2.plist");
  EXPECT_GE(particles_on_screen(), 3);
  // The pieces that are already out get 3 s to go.
  notes->stop();
  game.wait(3);
  EXPECT_EQ(particles_on_screen(), 0);
}

}  // namespace
}  // namespace tandoloop::test
