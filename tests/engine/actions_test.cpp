/*
 * Runs actions on nodes of an empty scene and checks the nodes after a stretch of simulated time.
 * Time passes only in ticks of a sixtieth of a second, while some durations end between two ticks.
 * The counter that callback actions raise tells how often a step was reached.
 */
#include "bare_engine.h"

namespace tandoloop::test {
namespace {

class Actions : public BareEngine {
 protected:
  ActionPtr count() {
    return call([this] { ++calls; });
  }

  Node* node = add_node();
  int calls = 0;
};

TEST_F(Actions, RelativeStepsAddUpAndAbsoluteOnesEndExactly) {
  node->run(move_by(1, {100, 0}));
  node->run(jump_in_place(1, 20, 3));
  node->run(rotate_by(1, 30));
  run_for(0.5);
  // Half a second is the middle of the second of three jumps, so the node is at the full height of
  // 20.
  EXPECT_THAT(node->position(), IsNear({50, 20}));
  node->set_position({0, 20});
  node->set_rotation(0);
  run_for(0.5);
  EXPECT_THAT(node->position(), IsNear({50, 0}));
  EXPECT_NEAR(node->rotation(), 15, 0.01);

  node->run(ease(back_out, move_to(0.31, {0.1, 777.7})));
  run_for(0.1);
  // Unlike the relative steps above, an absolute move overrides this and still lands exactly on
  // its goal.
  node->set_position({-500, -500});
  run_for(0.3);
  EXPECT_EQ(node->position(), (Point{0.1, 777.7}));
}

TEST_F(Actions, RotateToTakesTheShorterWay) {
  node->set_rotation(350);
  node->run(rotate_to(1, 10));
  run_for(0.5);
  EXPECT_NEAR(node->rotation(), 0, 0.01);
}

TEST_F(Actions, FadesStartFromTheirOwnEnd) {
  node->set_opacity(10);
  // At 1.0 the fade out is half done from 255, not from 10; at 2.1 the fade in is a tenth done
  // from 0, not from 200.
  node->run(sequence(wait(0.5), fade_out(1), wait(0.5), fade_to(0, 200), fade_in(1)));
  run_for(0.4);
  EXPECT_EQ(node->opacity(), 10);
  run_for(0.6);
  EXPECT_NEAR(node->opacity(), 127, 1);
  run_for(1.1);
  EXPECT_NEAR(node->opacity(), 25, 1);
}

TEST_F(Actions, EasingBendsAWholeSequenceAndOvershoots) {
  node->set_scale(0);
  // The whole takes 1.5 / 0.8 = 1.875 seconds, and the wait is its first 0.6. After 85 ticks the
  // easing gives about 1.1, so the scale is (1.1 - 0.6) / 0.4 = 1.25.
  node->run(at_speed(0.8, ease(back_in_out, sequence(wait(0.9), scale_to(0.6, 1)))));
  run_for(0.96);
  EXPECT_EQ(node->scale().x, 0);
  run_for(0.45);
  EXPECT_NEAR(node->scale().x, 1.25, 0.01);
  run_for(0.47);
  EXPECT_EQ(node->scale().x, 1);
}

TEST_F(Actions, SequenceRunsBackwardsUnderABounceButCallsOnce) {
  // The bounce falls back to 0.75 after first touching 1, so it crosses the callback at 0.8 again.
  node->run(ease(bounce_out, sequence(move_to(0.8, {80, 0}), count(), move_to(0.2, {100, 0}))));
  for (int tick = 1; tick <= 60; ++tick) {
    director().tick();
    ASSERT_NEAR(node->position().x, 100 * bounce_out(tick / 60.0), 0.01) << "tick " << tick;
  }
  EXPECT_EQ(calls, 1);
}

TEST_F(Actions, RepeatsLoseNoTime) {
  node->run(repeat(3, sequence(move_by(0.21, {10, 0}), count())));
  // Rounds start at 0, 0.1 and so on up to 100.0, which makes 1001 calls.
  add_node()->run(forever(together(wait(0.01), wait(0.1), count())));
  run_for(100.05);
  EXPECT_THAT(node->position(), IsNear({30, 0}, 0.001));
  EXPECT_EQ(calls, 3 + 1001);
}

TEST_F(Actions, FrameAnimationKeepsItsLastPicture) {
  add_sprite(scene(), kSquare, {.at = kCentre})->run(animate(0.2, {"Vintrel_menu.png", "Vintrel_share.png"}));
  const auto shown = [] { return director().compose().passes.at(0).quads.at(0).texture->name(); };
  run_for(0.18);
  EXPECT_EQ(shown(), "Vintrel_menu.png");
  run_for(0.02);
  EXPECT_EQ(shown(), "Vintrel_share.png");
  run_for(1);
  EXPECT_EQ(shown(), "Vintrel_share.png");
}

TEST_F(Actions, CallbackMayStopRemoveOrLeave) {
  const auto interrupted_by = [this](Node* target, std::function<void()> callback) {
    // All three counts would be due in the same tick as the callback, which must keep them from
    // running.
    target->run(forever(together(sequence(call(std::move(callback)), count(), wait(1)), count())));
    target->run(count());
  };
  interrupted_by(node, [this] { node->stop_actions(); });
  Node* parent = add_node();
  interrupted_by(parent->add(std::make_unique<Node>()), [parent] { parent->remove(); });
  add_node()->run(
      sequence(wait(2), call([] { director().replace_scene(std::make_unique<Scene>()); }), wait(1), count()));
  run_for(4);
  EXPECT_EQ(calls, 0);
}

TEST_F(Actions, OneActionStopsByItsNameAndTheOthersRunOn) {
  const Node::RunId grows = node->run(scale_to(1, 3));
  const Node::RunId moves = node->run(move_to(1, {100, 0}));
  EXPECT_NE(grows, moves);
  run_for(0.5);
  node->stop(grows);
  // Neither none nor a name that is still to be given stops anything.
  node->stop(0);
  node->stop(moves + 1);
  run_for(0.6);
  EXPECT_NEAR(node->scale().x, 2, 0.05);
  EXPECT_THAT(node->position(), IsNear({100, 0}));
  // A finished action's name stops none that started later.
  const Node::RunId spins = node->run(rotate_to(1, 90));
  node->stop(moves);
  run_for(1.1);
  EXPECT_NEAR(node->rotation(), 90, 0.01);
  EXPECT_NE(spins, moves);
}

}  // namespace
}  // namespace tandoloop::test
