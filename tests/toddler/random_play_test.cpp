// Lets a toddler loose at every step of every operation. TANDOLOOP_SEEDS="first count" tries other seeds, and
// more of them, than the few that every run of the tests does.
#include <cstdlib>
#include <sstream>

#include "app/scenes.h"
#include "support/walkthrough.h"
#include "toddler.h"

namespace tandoloop::test {
namespace {

std::vector<unsigned> seeds() {
  unsigned first = 1, count = 2;
  if (const char* wanted = std::getenv("TANDOLOOP_SEEDS")) std::istringstream(wanted) >> first >> count;
  std::vector<unsigned> seeds;
  while (seeds.size() < count) seeds.push_back(first++);
  return seeds;
}

// One operation, played in the ordinary way up to some step, where a toddler joins in.
class Visit {
 public:
  Visit(const Operation& operation, unsigned seed)
      : game_({.seed = seed, .expects_warnings = true}), operation_(operation), seed_(seed) {
    game_.each_tick = [this] { watch(); };
    game_.open(scenes::level_screen());
    game_.wait(2);
    choose_patient(player_, operation.button);
  }

  ~Visit() {
    // The null renderer can't take the share button's picture.
    EXPECT_THAT(game_.warnings, testing::Each(testing::EndsWith("Image_Save.png")));
    game_time += ticks_ / 60.0;
  }

  // The toddler first meddles with the step and then has the game alone.
  void meddle_from(std::size_t step, Toddler::Exits exits) {
    play(player_, {steps_.begin(), steps_.begin() + step});
    toddler_.emplace(game_, seed_ * 100 + step, exits);
    if (seed_ % 2 == 0) steps_[step].play(player_);
    game_.wait(2 + (seed_ * 7 + step) % 20);
    toddler_->let_go();
    toddler_.reset();
    player_.cancel();
  }

  // Plays in the ordinary way from wherever the game stands, and says whether that leads to a result card.
  bool finish() {
    game_.wait(5);
    EXPECT_THAT(game_.mixer.loops(), testing::IsEmpty()) << "with no finger on the screen";
    return_from_the_menus();
    for (int round = 0; round < 6; ++round) {
      for (const Step& step : steps_) {
        if (game_.sees(kDoneButton)) return true;
        step.play(player_);
      }
      game_.wait(3);
    }
    player_.snapshot(std::string("dead end in ") + operation_.name);
    return false;
  }

  // Over all visits: game time, and how much of it the toddler had a hand in.
  static inline Seconds game_time = 0;
  static inline Seconds toddler_time = 0;

 private:
  void watch() {
    ++ticks_;
    if (std::exchange(scene_, director().running_scene()) != director().running_scene()) {
      EXPECT_THAT(game_.mixer.loops(), testing::IsEmpty()) << "after its scene has gone";
    }
    if (!toddler_) return;
    toddler_time += 1 / 60.0;
    toddler_->fidget();
  }

  // The toddler may have left, and even have chosen another patient.
  void return_from_the_menus() {
    if (!has_left()) return;
    while (!game_.sees("QX_Main_background.png") || game_.sees("PopUp_Box.png")) {
      player_.press_back_key();
      game_.wait(1.1);
      ASSERT_LT(ticks_, 60 * 3600) << "the back key doesn't lead to the title screen";
    }
    go_to_level_screen(player_);
    choose_patient(player_, operation_.button);
  }

  bool has_left() const {
    return std::ranges::count(game_.java.screens, "Tandoloop_Level_screen_surgery") > 1;
  }

  HeadlessGame game_;
  Player player_{game_};
  const Operation& operation_;
  const Walkthrough steps_ = operation_.walkthrough();
  unsigned seed_;
  std::optional<Toddler> toddler_;
  const Scene* scene_ = nullptr;
  long ticks_ = 0;
};

class RandomPlay : public testing::TestWithParam<Operation> {
 protected:
  void meddle_at_every_step(Toddler::Exits exits) {
    const Walkthrough steps = GetParam().walkthrough();
    for (const unsigned seed : seeds()) {
      for (std::size_t step = 0; step < steps.size(); ++step) {
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", step " << step << ": " << steps[step].name);
        Visit visit(GetParam(), seed);
        visit.meddle_from(step, exits);
        EXPECT_TRUE(visit.finish()) << "dead end";
      }
    }
    std::cout << "game time: " << std::exchange(Visit::game_time, 0)
              << " s, with the toddler: " << std::exchange(Visit::toddler_time, 0) << " s\n";
  }
};

TEST_P(RandomPlay, LeavesNoDeadEnd) { meddle_at_every_step(Toddler::Exits::kOutOfReach); }

TEST_P(RandomPlay, MayLeaveAtAnyMomentAndComeBack) { meddle_at_every_step(Toddler::Exits::kWithinReach); }

// This one let go of the liver's lamp off the screen, just after it had been sent home.
TEST(PastDeadEnds, TheLampLeftOutOfSight) {
  Visit visit(kOperations[3], /*seed=*/216);
  visit.meddle_from(/*step=*/4, Toddler::Exits::kOutOfReach);
  EXPECT_TRUE(visit.finish());
}

INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::ValuesIn(kOperations),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tandoloop::test
