// A reward is a burst that flies away from what the child looks at: once it is a moment old, none of its
// pieces lies over the patient's eyes or mouth, nor over the spot that the child has just worked. That is
// where the scene's last ring was since the burst before, or else the burst's own point, which the game
// puts on the work.
#include <set>
#include <sstream>

#include "support/footprint.h"
#include "support/walkthrough.h"

namespace tandoloop::test {
namespace {

// The running scene's nodes, and while a transition runs, those of the scene that it brings in, whose time
// runs meanwhile. The scene that it takes away stands still.
std::vector<Node*> nodes_on_screen() {
  Scene* running = director().running_scene();
  const auto* transition = dynamic_cast<const TransitionScene*>(running);
  return transition ? const_cast<Scene&>(transition->incoming()).tree() : running->tree();
}

const Names kRewards{kCompletionBurst, "PhaseCompleteParticle.plist", "ColoredStars.plist"};

// The age from which a burst keeps clear.
constexpr Seconds kClearAfter = 0.3;
// The spot that a tool has worked: about what a ring frames at the largest of its pulse.
constexpr float kSpotRadius = 50;
// A piece lies over what it hides at a quarter of full opacity or more.
constexpr int kShows = 64;

std::uint32_t rgb(const Color& color) {
  return static_cast<std::uint32_t>(color.red << 16 | color.green << 8 | color.blue);
}

// A piece's picture and colour.
using Look = std::pair<std::string, std::uint32_t>;

bool is_piece(const Quad& quad) { return quad.texture && quad.texture->name().starts_with("particle_"); }

bool is_eye_or_mouth(const std::string& picture) {
  return picture.find("_white_part_") != std::string::npos ||
         picture.find("_eyeball_") != std::string::npos || picture.find("_lips_") != std::string::npos;
}

bool is_near(const Quad& one, const Quad& other) {
  if (one.texture != other.texture || one.color != other.color || one.opacity != other.opacity) return false;
  for (int corner = 0; corner < 4; ++corner) {
    if (distance(one.corners[corner], other.corners[corner]) > 0.05f) return false;
  }
  return true;
}

// The particle file whose pictures and colours a burst's pieces have, where only one file gives them all.
std::string definition_of(const std::set<Look>& looks) {
  std::string found;
  for (const auto& entry : std::filesystem::directory_iterator(assets_folder() / "particles")) {
    const std::string file = entry.path().filename();
    const ParticleRecipe recipe = ParticleRecipe::load(file);
    const bool fits = std::ranges::all_of(looks, [&](const auto& look) {
      return std::ranges::count(recipe.pictures, look.first) &&
             std::ranges::any_of(recipe.colors,
                                 [&](const Color& color) { return rgb(color) == look.second; });
    });
    if (!fits) continue;
    if (!found.empty()) return "";
    found = file;
  }
  return found;
}

class RewardBursts : public testing::TestWithParam<Operation> {
 protected:
  struct Burst {
    std::string step;
    Point where;
    std::optional<Point> ring;
    Footprint spot;
    int ticks = 0;
    // What its pieces have looked like so far.
    std::set<Look> looks;
    // Its file once it is old enough to keep clear, or "-" for particles that are no reward.
    std::string definition;
    bool faulted = false;
  };

  void SetUp() override {
    game.each_tick = [this] { look(); };
  }

  void look() {
    if (director().running_scene() != scene) last_ring.reset();
    scene = director().running_scene();
    if (const std::optional<Point> ring = player.ring()) last_ring = ring;
    const Frame frame = director().compose();
    std::map<ParticleSystem*, Burst> going;
    std::vector<std::pair<const Quad*, Burst*>> due;
    for (Node* node : nodes_on_screen()) {
      auto* system = dynamic_cast<ParticleSystem*>(node);
      if (!system) continue;
      Pass own{.clip = {-1e6, -1e6, 2e6, 2e6}};
      system->draw_contents(own, system->to_window());
      if (own.quads.empty()) continue;
      auto known = bursts.find(system);
      Burst burst = known != bursts.end() ? std::move(known->second) : start_burst(*system);
      ++burst.ticks;
      for (const Quad& quad : own.quads) burst.looks.insert({quad.texture->name(), rgb(quad.color)});
      Burst& kept = going[system] = std::move(burst);
      if (kept.ticks * director().frame_interval() < kClearAfter) continue;
      if (kept.definition.empty()) {
        kept.definition = definition_of(kept.looks);
        if (!std::ranges::count(kRewards, kept.definition)) kept.definition = "-";
        seen.insert(kept.definition);
      }
      if (kept.definition == "-") continue;
      for (const Pass& pass : frame.passes) {
        for (const Quad& quad : pass.quads) {
          if (is_piece(quad) &&
              std::ranges::any_of(own.quads, [&](const Quad& q) { return is_near(q, quad); }))
            due.emplace_back(&quad, &kept);
        }
      }
    }
    bursts = std::move(going);
    if (!due.empty()) check(frame, due);
  }

  Burst start_burst(ParticleSystem& system) {
    Burst burst{.step = step, .where = system.to_window()(Point{}), .ring = last_ring};
    burst.spot = Footprint::disc(last_ring.value_or(burst.where), kSpotRadius);
    last_ring.reset();
    return burst;
  }

  // Goes through the frame back to front, so that a piece counts only over the face that lies under it.
  void check(const Frame& frame, const std::vector<std::pair<const Quad*, Burst*>>& due) {
    Footprint face;
    for (const Pass& pass : frame.passes) {
      for (const Quad& quad : pass.quads) {
        if (quad.texture && is_eye_or_mouth(quad.texture->name())) face.add(Footprint::of(quad));
        for (const auto& [piece, burst] : due) {
          if (piece != &quad) continue;
          ++pieces_checked;
          const Footprint shows = Footprint::of(quad, kShows);
          const bool on_face = shows.meets(face), on_spot = shows.meets(burst->spot);
          if (burst->faulted || (!on_face && !on_spot)) continue;
          burst->faulted = true;
          std::ostringstream fault;
          fault << burst->definition << " in \"" << burst->step << "\", "
                << burst->ticks * director().frame_interval() << " s old: a " << quad.texture->name()
                << " over " << (on_face ? "the eyes or mouth" : "the spot just worked") << ", from "
                << burst->where;
          if (burst->ring) fault << " after a ring at " << *burst->ring;
          faults.push_back(fault.str());
          game.snapshot(fault.str());
        }
      }
    }
  }

  HeadlessGame game;
  Player player{game};
  std::string step = "title screen";
  std::optional<Point> last_ring;
  const Scene* scene = nullptr;
  std::map<ParticleSystem*, Burst> bursts;
  std::set<std::string> seen;
  long pieces_checked = 0;
  Names faults;
};

TEST_P(RewardBursts, KeepOffTheFaceAndTheSpotJustWorked) {
  go_to_level_screen(player);
  step = "level screen";
  choose_patient(player, GetParam().button);
  for (const Step& each : GetParam().walkthrough()) {
    step = each.name;
    each.play(player);
  }
  step = "result card";
  game.wait(4);
  EXPECT_THAT(seen, testing::IsSupersetOf(kRewards));
  EXPECT_GT(pieces_checked, 0);
  EXPECT_THAT(faults, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, RewardBursts, testing::ValuesIn(kOperations),
                         [](const auto& operation) { return std::string(operation.param.name); });

}  // namespace
}  // namespace tandoloop::test
