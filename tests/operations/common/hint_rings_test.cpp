// A hint ring frames what it points at: in every step that shows one, at every size of its pulse, its opaque
// pixels hide at most a tenth of the picture that it marks.
#include <sstream>

#include "support/footprint.h"
#include "support/walkthrough.h"

namespace tandoloop::test {
namespace {

constexpr char kRing[] = "Indication.png";
// The pulse goes from 0.3 to 0.8 of the picture's size and back, once in 1.02 seconds.
constexpr Seconds kPulse = 1.02;
constexpr float kPulseSpan = 0.8f / 0.3f;
constexpr double kMostHidden = 0.1;
// How far a ring may move in a tick and still be on the same mark.
constexpr float kMostMoved = 12;

Point middle(const Quad& quad) { return (quad.corners[0] + quad.corners[2]) * 0.5f; }
float width(const Quad& quad) { return distance(quad.corners[0], quad.corners[1]); }

class HintRings : public testing::TestWithParam<Operation> {
 protected:
  // One ring on one spot, and what it marks there.
  struct Mark {
    std::string step;
    Point centre;
    std::string target;
    Point target_centre;
    double most_hidden = 0;
    float most_hidden_at = 0;
    float smallest = 1e9, largest = 0;
    long seen = 0;
  };

  void SetUp() override {
    game.each_tick = [this] { look(); };
  }

  void look() {
    ++ticks;
    const Frame frame = director().compose();
    std::vector<const Quad*> quads;
    for (const Pass& pass : frame.passes) {
      for (const Quad& quad : pass.quads) {
        if (quad.texture) quads.push_back(&quad);
      }
    }
    bool new_mark = false;
    for (std::size_t i = 0; i < quads.size(); ++i) {
      const Quad& ring = *quads[i];
      if (ring.texture->name() != kRing || ring.opacity == 0) continue;
      Mark* mark = mark_at(middle(ring));
      if (!mark) {
        mark = &marks.emplace_back(Mark{.step = step, .centre = middle(ring)});
        aim(*mark, {quads.begin(), quads.begin() + i});
        new_mark = true;
      }
      mark->target_centre = mark->target_centre + (middle(ring) - mark->centre);
      mark->centre = middle(ring);
      mark->seen = ticks;
      mark->smallest = std::min(mark->smallest, width(ring));
      mark->largest = std::max(mark->largest, width(ring));
      const Quad* target = target_of(*mark, {quads.begin(), quads.begin() + i});
      if (!target) continue;
      const Footprint marked = Footprint::of(*target);
      if (marked.count() == 0) continue;
      const double hidden = static_cast<double>(Footprint::of(ring).shared_with(marked)) / marked.count();
      if (hidden > mark->most_hidden) mark->most_hidden_at = width(ring);
      mark->most_hidden = std::max(mark->most_hidden, hidden);
    }
    // A child who holds the tool still sees the ring pulse through all its sizes.
    if (new_mark && !holding) {
      holding = true;
      game.wait(kPulse + 0.05);
      holding = false;
    }
  }

  // The mark of this step that a ring was on a tick ago: rings on germs move with them.
  Mark* mark_at(Point centre) {
    Mark* nearest = nullptr;
    for (Mark& mark : marks) {
      if (mark.step != step || mark.seen == ticks || distance(mark.centre, centre) > kMostMoved) continue;
      if (!nearest || distance(mark.centre, centre) < distance(nearest->centre, centre)) nearest = &mark;
    }
    return nearest;
  }

  // What a ring marks is the smallest picture under its middle, as it first shows.
  static void aim(Mark& mark, const std::vector<const Quad*>& below) {
    const Footprint middle_pixels = Footprint::disc(mark.centre, 1.5);
    long smallest = 0;
    for (const Quad* quad : below) {
      const std::string& picture = quad->texture->name();
      if (picture.starts_with("particle_") || picture == kRing) continue;
      const Footprint drawn = Footprint::of(*quad);
      if (!drawn.meets(middle_pixels) || (smallest && drawn.count() >= smallest)) continue;
      smallest = drawn.count();
      mark.target = picture;
      mark.target_centre = middle(*quad);
    }
  }

  // The same picture as it shows now: the showing of it that lies nearest to where it was.
  static const Quad* target_of(const Mark& mark, const std::vector<const Quad*>& below) {
    const Quad* nearest = nullptr;
    for (const Quad* quad : below) {
      if (quad->texture->name() != mark.target) continue;
      if (!nearest ||
          distance(middle(*quad), mark.target_centre) < distance(middle(*nearest), mark.target_centre))
        nearest = quad;
    }
    return nearest;
  }

  HeadlessGame game;
  Player player{game};
  std::string step = "level screen";
  std::vector<Mark> marks;
  bool holding = false;
  long ticks = 0;
};

TEST_P(HintRings, FrameWhatTheyMarkAtEverySizeOfTheirPulse) {
  go_to_level_screen(player);
  choose_patient(player, GetParam().button);
  for (const Step& each : GetParam().walkthrough()) {
    step = each.name;
    each.play(player);
  }
  EXPECT_TRUE(game.sees(kDoneButton)) << "the walkthrough did not reach the result card";
  ASSERT_FALSE(marks.empty());
  for (const Mark& mark : marks) {
    std::ostringstream where;
    where << mark.step << ": the ring at " << mark.centre << " on " << mark.target;
    SCOPED_TRACE(where.str());
    EXPECT_FALSE(mark.target.empty()) << "marks nothing";
    EXPECT_GE(mark.largest / mark.smallest, kPulseSpan * 0.98f) << "did not pulse through all its sizes";
    EXPECT_LE(mark.most_hidden, kMostHidden) << "when the ring is " << mark.most_hidden_at << " units wide";
  }
}

INSTANTIATE_TEST_SUITE_P(, HintRings, testing::ValuesIn(kOperations),
                         [](const auto& operation) { return std::string(operation.param.name); });

}  // namespace
}  // namespace tandoloop::test
