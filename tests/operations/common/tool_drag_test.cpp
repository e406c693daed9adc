/*
 * Drives ToolDrag by direct calls of pick, drag and release with made-up finger numbers, on plain
 * sprites instead of a room, and checks which tool a finger holds, where the sprites are, and
 * whether the card, the ring and the gear show. A test takes a Tool from plain(), changes a few
 * fields, hands it to the ToolDrag and keeps the pointer from add to read or change it later. No
 * time passes between those calls unless the test waits or ticks the game, so a check straight
 * after a call sees its immediate effect, and one after a wait sees what the animations did.
 */
#include "operations/common/tool_drag.h"
#include "app/sounds.h"
#include "support/player.h"

namespace tandoloop::test {
namespace {

using Habits = ToolDrag::Habits;

constexpr char kTray[] = "EarView_pimple.png";
constexpr char kInHand[] = "HeartView_Heart_02.png";
constexpr char kCard[] = "heart_ope_hint_tool4.png";
constexpr char kOtherCard[] = "Heart_Operation_Start_View_hit_1.png";
constexpr char kRing[] = "Indication.png";
constexpr char kHitSound[] = "light put.mp3";
constexpr Point kHome{200, 200};
// Off the target, and outside the box of a tray at kHome, so a press here misses while the trays
// are at home.
constexpr Point kAway{400, 600};
constexpr Rect kTarget{600, 800, 20, 20};
// The middle of kTarget: 600 + 20 / 2 and 800 + 20 / 2. plain() puts its ring there too.
constexpr Point kOnTarget{610, 810};

// The contract of ToolDrag and Tool on bare sprites, in an empty scene with the three overlays of a step.
class ToolDragTest : public testing::Test {
 protected:
  // The scene has to run before the host can be added to it, and the overlays have to exist before
  // with_habits hands them to the ToolDrag. They lie at z 50, above the sprites at 5.
  ToolDragTest() {
    game.open(std::make_unique<Scene>());
    host = add_container(*director().running_scene());
    settings = SettingPanel::add_to(*host, 50);
    hint = host->add(HintAnimation::create(), 50);
    bubble = host->add(std::make_unique<HintBubble>(kCard, Point{640, 900}), 50);
    with_habits({});
  }

  // Puts a new ToolDrag in place of the last one, over the same overlays. It starts without tools,
  // so a test adds its own after this call.
  void with_habits(Habits habits) { tools = std::make_unique<ToolDrag>(*settings, *hint, *bubble, habits); }

  Sprite* sprite(Point at, const char* picture = kTray) {
    return add_sprite(*host, picture, {.at = at, .z = 5});
  }

  // A ready tool at kHome that follows the finger, meets kTarget and glides home in 0.3 s.
  Tool plain(Sprite* tray = nullptr) {
    // Without a tray of the test's own, each call makes a new sprite, so several plain tools lie
    // one over the other at kHome.
    if (!tray) tray = sprite(kHome);
    return {
        .tray = tray,
        .card = kCard,
        .ring = Point{610, 810},
        .follow = {{tray, {0, 0}}},
        .target = kTarget,
        .hit_sound = kHitSound,
        .home = WayHome{kHome, 0.3},
        .ready = true,
    };
  }

  // Passes no time, unlike ring() and ring_at(), which each take a tick.
  bool gear() { return game.sees(kGear); }
  // The ring shows a tick after it is put up.
  bool ring() {
    game.tick();
    return game.sees(kRing);
  }
  long picks() const { return game.mixer.count(kPickUpSound); }
  // Where the ring shows, a tick after it is put up.
  std::optional<Point> ring_at() {
    game.tick();
    const std::optional<Sight> ring = game.sight(kRing);
    return ring ? std::optional(ring->centre()) : std::nullopt;
  }

  // Members are destroyed in the reverse of this order, so the ToolDrag goes first, while the game
  // that keeps the overlays' scene is still there.
  HeadlessGame game;
  Layer* host;
  SettingPanel* settings;
  HintAnimation* hint;
  HintBubble* bubble;
  std::unique_ptr<ToolDrag> tools;
};

// Three trays on one spot, so only order, readiness and holding decide. Finger 1 passes over the
// unready first tool and gets the second; once the first is ready, finger 2 gets it; then nothing
// is left for finger 3.
TEST_F(ToolDragTest, APickTakesTheFirstReadyToolUnderTheFingerThatNoFingerHolds) {
  Tool* first = tools->add(plain());
  Tool* second = tools->add(plain());
  Tool* unready = tools->add(plain());
  unready->ready = false;
  first->ready = false;
  EXPECT_TRUE(tools->pick(1, kHome));
  EXPECT_EQ(tools->held(1), second);
  first->ready = true;
  EXPECT_TRUE(tools->pick(2, kHome));
  EXPECT_EQ(tools->held(2), first);
  // Each held, and the third not ready: the pick misses, as it does off every tray.
  EXPECT_FALSE(tools->pick(3, kHome));
  EXPECT_FALSE(tools->pick(4, kAway));
  EXPECT_EQ(tools->held(3), nullptr);
  EXPECT_EQ(picks(), 2);
  EXPECT_TRUE(tools->holds_any());

  // A finger that holds a tool can't pick another.
  tools->release(1);
  // Finger 2 still holds the first tool, so holds_any() stays true and held(1) settles this.
  EXPECT_FALSE(tools->holds_any() && tools->held(1));
  EXPECT_TRUE(tools->pick(1, kHome));
  EXPECT_EQ(tools->held(1), second);
}

TEST_F(ToolDragTest, ATrayIsPickedInItsBoxOrWhereItsToolSaysAndWhileHiddenOnlyIfItsToolSays) {
  Sprite* tray = sprite(kHome);
  Tool* tool = tools->add(plain(tray));
  // picked_at takes the place of the tray's box rather than adding to it: the box at kHome no
  // longer answers, and (720, 50), far from the tray, does.
  tool->picked_at = [](Point at) { return at.x > 700; };
  EXPECT_FALSE(tools->pick(1, kHome));
  EXPECT_TRUE(tools->pick(1, {720, 50}));
  tools->release(1);
  // Longer than the 0.3 s of a way home, so the tray is at rest at kHome for the next picks.
  game.wait(0.4);

  tool->picked_at = nullptr;
  tray->hide();
  EXPECT_FALSE(tools->pick(2, kHome));
  tool->picked_unseen = true;
  EXPECT_TRUE(tools->pick(2, kHome));
}

TEST_F(ToolDragTest, APickPutsUpTheToolsCardAndRingAndHasThePulseEndWhenTheToolSays) {
  struct Case {
    Tool::PulseEnds ends;
    bool pulses_after_pick, pulses_after_move;
  };
  for (const Case& each :
       {Case{Tool::PulseEnds::kAtPick, false, false}, Case{Tool::PulseEnds::kAtMove, true, false},
        Case{Tool::PulseEnds::kNever, true, true}}) {
    SCOPED_TRACE(static_cast<int>(each.ends));
    // A new tool for each case. The one before was made unready, so the pick at the shared spot
    // falls to this one.
    Tool* tool = tools->add(plain(sprite(kHome)));
    tool->pulse_ends = each.ends;
    tool->offer(pulse(0.5, 2, 1));
    game.wait(0.2);
    // Compares the scale over 0.1 s. The pulse climbs from 1 to 2 in 0.5 s and comes back, so
    // while it runs the two readings differ.
    const auto pulses = [&] {
      const float before = tool->tray->scale().x;
      game.wait(0.1);
      return tool->tray->scale().x != before;
    };
    ASSERT_TRUE(pulses());
    ASSERT_TRUE(tools->pick(1, kHome));
    EXPECT_TRUE(bubble->visible());
    EXPECT_TRUE(ring());
    EXPECT_EQ(pulses(), each.pulses_after_pick);
    tools->drag(1, kAway);
    EXPECT_EQ(pulses(), each.pulses_after_move);
    tools->release(1);
    tool->ready = false;
    game.wait(0.5);
  }
}

TEST_F(ToolDragTest, APickStopsThePulseAndTheWayHomeAndHoldsTheTrayAtItsScale) {
  Tool* tool = tools->add(plain());
  tool->held_scale = 0.5;
  // A pulse in place of another, as at each offer.
  tool->offer(pulse(0.5, 3, 1));
  // Replaces the pulse above. After 0.45 of its 0.5 s this one is at 1 + 0.9 * (2 - 1) = 1.9,
  // where the first would be at 2.8.
  tool->start_pulse(pulse(0.5, 2, 1));
  // Started on the tray itself and not by the tool. The 0.45 s before the pick and the 0.6 s after
  // it exceed its 1 s, so the full 90 degrees show that the pick left it alone.
  tool->tray->run(rotate_to(1, 90));
  game.wait(0.45);
  EXPECT_NEAR(tool->tray->scale().x, 1.9, 0.1);
  ASSERT_TRUE(tools->pick(1, kHome));
  EXPECT_EQ(tool->tray->scale().x, 0.5);
  game.wait(0.6);
  EXPECT_EQ(tool->tray->scale().x, 0.5);
  EXPECT_NEAR(tool->tray->rotation(), 90, 0.01) << "what the step changes in place runs on";

  // Caught on its way home, it stays in the hand.
  tools->drag(1, kAway);
  tools->release(1);
  // Half of the 0.3 s home, so the pick catches the tray between the two places. If the way ran
  // on, the tray would be at kHome 0.3 s later.
  game.wait(0.15);
  const Point caught = tool->tray->position();
  ASSERT_TRUE(tools->pick(1, caught));
  game.wait(0.3);
  EXPECT_EQ(tool->tray->position(), caught);

  // Without a scale of its own, it keeps the one that the pulse had reached.
  tool->held_scale.reset();
  tools->release(1);
  tool->start_pulse(pulse(0.5, 2, 1));
  game.wait(0.25);
  // Whatever the pulse has come to by now: with held_scale reset, the pick must freeze the tray at
  // just this size.
  const float reached = tool->tray->scale().x;
  ASSERT_TRUE(tools->pick(1, tool->tray->position()));
  game.wait(0.2);
  EXPECT_EQ(tool->tray->scale().x, reached);
}

// A quick hand begins a second way home before the first is over, and a step's own sequence may still move a
// tool that is ready again. When the tool is taken up, as its pulse says, all of that stops.
TEST_F(ToolDragTest, TakingAToolUpStopsWhateverMovesItsPicturesWhoeverStartedIt) {
  constexpr Point kFinger{300, 450};
  for (const Tool::PulseEnds ends :
       {Tool::PulseEnds::kAtPick, Tool::PulseEnds::kAtMove, Tool::PulseEnds::kNever}) {
    SCOPED_TRACE(static_cast<int>(ends));
    Tool declared = plain();
    declared.pulse_ends = ends;
    // A second follower, so that a picture other than the tray is seen to stop as well.
    Sprite* shadow = sprite(kHome);
    declared.follow.push_back({shadow, {10, 10}});
    Tool* tool = tools->add(std::move(declared));
    Sprite& tray = *tool->tray;
    // An action left running would pull a picture off the finger at the next tick, so three ticks
    // without another move are enough to show it. Ends with finger 1 free for the next pick.
    const auto follows_from_the_first_move = [&] {
      tools->drag(1, kFinger);
      for (int tick = 0; tick < 3; ++tick) {
        game.tick();
        EXPECT_EQ(tray.position(), kFinger);
        EXPECT_EQ(shadow->position(), (kFinger + Point{10, 10}));
      }
      tools->release(1);
    };

    // Let go off the target, and then tapped twice as it goes home.
    ASSERT_TRUE(tools->pick(1, kHome));
    tools->drag(1, kAway);
    tools->release(1);
    // The taps come 0.05 s apart in a way home of 0.3 s, so each release starts another way before
    // the earlier ones could have arrived.
    for (int tap = 0; tap < 2; ++tap) {
      game.wait(0.05);
      ASSERT_TRUE(tools->pick(1, tray.position()));
      tools->release(1);
    }
    ASSERT_TRUE(tools->pick(1, tray.position()));
    follows_from_the_first_move();

    // Moved by the step, as after a hit: until its first move, a tool that is taken up then goes on.
    game.wait(0.5);
    tool->move(tray, move_to(1, kAway));
    tool->move(*shadow, move_to(1, kAway));
    game.wait(0.1);
    ASSERT_TRUE(tools->pick(1, tray.position()));
    const Point picked = tray.position();
    game.tick();
    // Only kAtMove lets the motion run past the pick. With kNever the pulse outlives the pick, but
    // a motion like this one does not.
    EXPECT_EQ(tray.position() != picked, ends == Tool::PulseEnds::kAtMove);
    follows_from_the_first_move();
    tool->ready = false;
    game.wait(0.5);
  }
}

TEST_F(ToolDragTest, TheCardGrowsInAsTheRoomSays) {
  for (const Seconds grows_in : {0.0, 0.3}) {
    with_habits({.card_grows_in = grows_in});
    tools->add(plain());
    // Both rounds share one bubble, so the card of the last round is put away before the pick that
    // is measured.
    bubble->put_away();
    ASSERT_TRUE(tools->pick(1, kHome));
    // With no time to grow, the card is at full size as soon as the pick returns; with 0.3 s it is
    // not yet, and gets there within the 0.35 s below.
    EXPECT_EQ(bubble->scale().x == 1, grows_in == 0) << grows_in;
    game.wait(0.35);
    EXPECT_EQ(bubble->scale().x, 1);
    tools->release(1);
  }
}

TEST_F(ToolDragTest, WhatIsInTheHandShowsFromTheFirstMoveOrFromThePickAndTakesTheZsOfItsDeclaration) {
  for (const bool at_pick : {false, true}) {
    SCOPED_TRACE(at_pick);
    Tool tool = plain();
    tool.in_hand = sprite(kHome, kInHand);
    tool.in_hand->hide();
    tool.in_hand_shows_at_pick = at_pick;
    tool.follow.push_back({tool.in_hand, {0, 0}});
    tool.held_z = 30;
    Tool* added = tools->add(std::move(tool));

    ASSERT_TRUE(tools->pick(1, kHome));
    EXPECT_EQ(added->in_hand->visible(), at_pick);
    EXPECT_NE(added->tray->visible(), at_pick);
    EXPECT_EQ(added->in_hand->z(), 5) << "the held z comes with the first move";
    tools->drag(1, kAway);
    EXPECT_TRUE(added->in_hand->visible());
    EXPECT_FALSE(added->tray->visible());
    EXPECT_EQ(added->in_hand->z(), 30);
    EXPECT_EQ(added->tray->z(), 5);

    tools->release(1);
    // The release swaps the pictures back at once, before the tray has travelled home.
    EXPECT_TRUE(added->tray->visible());
    EXPECT_FALSE(added->in_hand->visible());
    added->ready = false;
  }

  // Without a picture for the hand, the tray itself takes the z, and another before that from the pick.
  Tool* bare = tools->add(plain());
  bare->held_z = 40;
  struct Case {
    std::optional<int> picked_z;
    int at_pick;
  };
  // The order of the cases matters: the first round leaves the tray at z 40, so its original 5 can
  // be seen at a pick only before that. In the second round the pick takes it from 40 to 20, and
  // the move back to 40.
  for (const Case& each : {Case{std::nullopt, 5}, Case{20, 20}}) {
    bare->picked_z = each.picked_z;
    ASSERT_TRUE(tools->pick(1, kHome));
    EXPECT_EQ(bare->tray->z(), each.at_pick);
    tools->drag(1, kAway);
    EXPECT_EQ(bare->tray->z(), 40);
    tools->release(1);
    game.wait(0.5);
    EXPECT_EQ(bare->tray->z(), 40) << "nothing puts the z back";
  }

  // A z for any press in the tray's box, which need not pick the tool up.
  bare->ready = false;
  // The tool is not ready, so both picks fail. The press at kAway is outside the box and leaves z
  // 40; the one at kHome changes it.
  bare->pressed_z = 50;
  EXPECT_FALSE(tools->pick(1, kAway));
  EXPECT_EQ(bare->tray->z(), 40);
  EXPECT_FALSE(tools->pick(1, kHome));
  EXPECT_EQ(bare->tray->z(), 50);
}

TEST_F(ToolDragTest, FollowersGoWhereTheFingerGoesWithTheirOffsetWhileTheFingerIsInTheirReach) {
  Tool tool = plain();
  Sprite* shadow = sprite(kHome);
  // The shadow follows up to a finger height of 700. With the finger at 650 it goes to (305, 650);
  // at 750 it stays there, while the tray, which has no reach set, goes on to (320, 760).
  tool.follow = {{tool.tray, {0, 10}}, {shadow, {5, 0}, up_to(700)}};
  Tool* added = tools->add(std::move(tool));
  ASSERT_TRUE(tools->pick(1, kHome));
  tools->drag(1, {300, 650});
  EXPECT_EQ(added->tray->position(), (Point{300, 660}));
  EXPECT_EQ(shadow->position(), (Point{305, 650}));
  tools->drag(1, {320, 750});
  EXPECT_EQ(added->tray->position(), (Point{320, 760}));
  EXPECT_EQ(shadow->position(), (Point{305, 650}));

  // These three leave their own bound out: below(500) takes 499 but not 500, left_of(300) takes
  // 299, and right_of(300) takes 301.
  for (const auto& [reach, inside, outside] : {std::tuple{below(500), Point{0, 499}, Point{0, 500}},
                                               std::tuple{left_of(300), Point{299, 0}, Point{300, 0}},
                                               std::tuple{right_of(300), Point{301, 0}, Point{300, 0}}}) {
    EXPECT_TRUE(reach.contains(inside));
    EXPECT_FALSE(reach.contains(outside));
  }
}

TEST_F(ToolDragTest, ARingOrAnOffsetThatTheToolAsksOfTheRoomIsAskedAtEachPickAndMove) {
  Point spot{610, 810};
  Point offset{0, 10};
  Tool tool = plain();
  // This function and the offset's read the test's locals by reference, so a later change of spot
  // or offset shows whether the tool asks again or kept its first answer.
  tool.ring = [&]() -> std::optional<Point> { return spot; };
  tool.follow = {{tool.tray, [&] { return offset; }}};
  Tool* added = tools->add(std::move(tool));

  ASSERT_TRUE(tools->pick(1, kHome));
  EXPECT_EQ(ring_at(), spot);
  tools->drag(1, {300, 300});
  EXPECT_EQ(added->tray->position(), (Point{300, 310}));
  offset = {5, 0};
  // The finger is where it was: the tray goes from (300, 310) to (305, 300) by the new offset
  // alone.
  tools->drag(1, {300, 300});
  EXPECT_EQ(added->tray->position(), (Point{305, 300}));
  tools->release(1);

  spot = {100, 700};
  ASSERT_TRUE(tools->pick(1, added->tray->position()));
  EXPECT_EQ(ring_at(), spot);
}

TEST_F(ToolDragTest, AHitComesWhenTheLastFollowerMeetsAnyKindOfTarget) {
  Sprite* goal = sprite(kOnTarget);
  // A small box, as the probe's below, so that the move to (300, 300) stays clear of the target.
  goal->set_scale(0.1f);
  bool test_says = false;
  // The same drag must hit a fixed box, another node and a test of the room's own, which says yes
  // only from just before the second move.
  const std::vector<std::variant<std::monostate, Rect, const Node*, std::function<bool()>>> targets{
      kTarget, goal, std::function<bool()>([&] { return test_says; })};
  int hits = 0;
  for (const auto& target : targets) {
    SCOPED_TRACE(target.index());
    Tool tool = plain();
    // The first follower is far away; only the last one's box counts.
    Sprite* probe = sprite(kHome);
    probe->set_scale(0.05f);
    // With the finger on the target the tray is at (310, 510), 300 to the left and below, which
    // leaves the meeting to the probe.
    tool.follow = {{tool.tray, {-300, -300}}, {probe, {0, 0}}};
    tool.target = target;
    tool.on_hit = [&] { ++hits; };
    Tool* added = tools->add(std::move(tool));

    ASSERT_TRUE(tools->pick(1, kHome));
    tools->drag(1, {300, 300});
    ASSERT_EQ(tools->held(1), added);
    test_says = true;
    tools->drag(1, kOnTarget);
    EXPECT_EQ(tools->held(1), nullptr);
    EXPECT_FALSE(added->ready);
    // hits goes up by one for each target, so this asks for one sound a hit.
    EXPECT_EQ(game.mixer.count(kHitSound), hits);
    test_says = false;
  }
  EXPECT_EQ(hits, 3);

  // With no target, nothing is ever met.
  Tool* aimless = tools->add(plain());
  aimless->target = std::monostate{};
  ASSERT_TRUE(tools->pick(1, kHome));
  tools->drag(1, kOnTarget);
  EXPECT_EQ(tools->held(1), aimless);
}

TEST_F(ToolDragTest, AHitHidesTheRingButNotTheCardAndTheHabitsRunInTheirOrder) {
  std::vector<std::string> order;
  Tool tool = plain();
  // The move habit runs before the target is tested, so that it may bring the tool onto it.
  Sprite* tray = tool.tray;
  tool.on_pick = [&] { order.push_back("pick"); };
  // When this runs, the tray has already followed the finger to kAway. Putting it on the target
  // makes the hit, although the finger is nowhere near.
  tool.on_move = [&, tray] {
    order.push_back("move");
    tray->set_position(kOnTarget);
  };
  tool.on_hit = [&] { order.push_back("hit"); };
  tool.on_release = [&] { order.push_back("release"); };
  tools->add(std::move(tool));
  ASSERT_TRUE(tools->pick(1, kHome));
  EXPECT_TRUE(ring());
  tools->drag(1, kAway);
  EXPECT_FALSE(ring());
  EXPECT_TRUE(bubble->visible());
  // The finger holds nothing any more: its lift sends nothing home.
  tools->release(1);
  // A hit and a release are two different ends of a drag: on_release doesn't run after on_hit.
  EXPECT_THAT(order, testing::ElementsAre("pick", "move", "hit"));
  EXPECT_EQ(tray->position(), kOnTarget);
}

TEST_F(ToolDragTest, AToolMayStayReadyAfterItsHitOrStayInTheHandAndHitAgain) {
  Tool* again = tools->add(plain());
  again->stays_ready = true;
  ASSERT_TRUE(tools->pick(1, kHome));
  tools->drag(1, kOnTarget);
  // Ready but out of the hand: after this hit the finger has to pick the tool again.
  EXPECT_TRUE(again->ready);
  EXPECT_EQ(tools->held(1), nullptr);
  again->ready = false;

  Tool* kept = tools->add(plain());
  // The opposite: the tool stays in the hand though no longer ready, and each move on the target
  // hits again, here at kOnTarget and one unit further. The move to kAway adds none, which leaves
  // 2.
  kept->held_after_hit = true;
  int hits = 0;
  kept->on_hit = [&] { ++hits; };
  ASSERT_TRUE(tools->pick(1, kHome));
  tools->drag(1, kOnTarget);
  tools->drag(1, kOnTarget + Point{1, 1});
  EXPECT_EQ(tools->held(1), kept);
  EXPECT_FALSE(kept->ready);
  tools->drag(1, kAway);
  EXPECT_EQ(hits, 2);
}

// Each way in which a release off the target can end.
TEST_F(ToolDragTest, AReleaseOffTheTargetSendsTheToolHomeAsItsWayHomeSays) {
  // Each case changes at most one thing in the tool before it is added. after_glide is where the
  // tray must be 0.35 s after the release, and shows_while_gliding whether it must be visible
  // right after it.
  struct Case {
    const char* name;
    std::function<void(Tool&)> differs;
    Point after_glide;
    bool shows_while_gliding = true;
    bool in_hand_stays = false;
  };
  const std::vector<Case> cases{
      {"plain", [](Tool&) {}, kHome},
      {"no way home", [](Tool& tool) { tool.home.reset(); }, kAway, false, true},
      {"unseen", [](Tool& tool) { tool.home->goes = WayHome::Goes::kUnseenTray; }, kHome, false},
      {"elsewhere",
       [](Tool& tool) {
         tool.home->to = {100, 100};
       },
       {100, 100}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    Tool tool = plain();
    tool.in_hand = sprite(kHome, kInHand);
    tool.in_hand->hide();
    tool.follow.push_back({tool.in_hand, {0, 0}});
    each.differs(tool);
    int released = 0;
    tool.on_release = [&] { ++released; };
    Tool* added = tools->add(std::move(tool));

    ASSERT_TRUE(tools->pick(1, kHome));
    tools->drag(1, kAway);
    tools->release(1);
    EXPECT_EQ(released, 1);
    // Without a way home the release swaps nothing back: the picture in the hand goes on showing,
    // and the tray stays hidden.
    EXPECT_EQ(added->in_hand->visible(), each.in_hand_stays);
    EXPECT_EQ(added->tray->visible(), each.shows_while_gliding);
    game.wait(0.15);
    const Point halfway = added->tray->position();
    // At half time the tray must be under way, neither at its start nor at its end. The case that
    // stays at kAway is let off.
    EXPECT_TRUE(each.after_glide == kAway || (halfway != kAway && halfway != each.after_glide)) << halfway;
    game.wait(0.2);
    EXPECT_EQ(added->tray->position(), each.after_glide);
    EXPECT_FALSE(bubble->visible());
    EXPECT_FALSE(ring());
    EXPECT_TRUE(added->ready);
    added->ready = false;
  }
}

TEST_F(ToolDragTest, WhatIsInTheHandGoesHomeInTheTraysSteadOrAsideAndAPickStopsItThere) {
  for (const bool goes : {true, false}) {
    SCOPED_TRACE(goes);
    Tool tool = plain();
    tool.in_hand = sprite(kHome, kInHand);
    tool.in_hand->hide();
    tool.follow.push_back({tool.in_hand, {0, 0}});
    // Either the picture in the hand travels home in sight while the tray is hidden, or the tray
    // travels and the picture goes to (100, 100) unseen.
    if (goes) {
      tool.home->goes = WayHome::Goes::kInHand;
    } else {
      tool.home->in_hand_aside = {{100, 100}, 0.3};
    }
    // The picture in the hand can be picked up, as it goes, while the tray is hidden.
    tool.picked_unseen = goes;
    // Holds the two sprite pointers by value, because the Tool itself is moved into add below.
    tool.picked_at = [tray = tool.tray, in_hand = tool.in_hand](Point at) {
      return tray->box().contains(at) || in_hand->box().contains(at);
    };
    Tool* added = tools->add(std::move(tool));
    Sprite& tray = *added->tray;
    Sprite& in_hand = *added->in_hand;

    ASSERT_TRUE(tools->pick(1, kHome));
    tools->drag(1, kAway);
    tools->release(1);
    EXPECT_EQ(in_hand.visible(), goes);
    EXPECT_EQ(tray.visible(), !goes);
    game.wait(0.35);
    EXPECT_EQ(in_hand.position(), (goes ? kHome : Point{100, 100}));
    EXPECT_TRUE(tray.visible());
    EXPECT_FALSE(in_hand.visible());
    EXPECT_EQ(tray.position(), kHome);

    // Caught halfway, it stays where the finger took it.
    ASSERT_TRUE(tools->pick(1, kHome));
    tools->drag(1, kAway);
    tools->release(1);
    game.wait(0.15);
    // When the tray is what goes home, this is the place of a hidden picture on its way aside.
    // picked_at counts that picture's box too, so the pick still succeeds.
    const Point caught = in_hand.position();
    ASSERT_TRUE(tools->pick(1, caught));
    game.wait(0.3);
    EXPECT_EQ(in_hand.position(), caught);
    EXPECT_EQ(tray.visible(), !goes) << "the tray shows at home only when what goes there arrives";
    tools->release(1);
    game.wait(0.35);
    added->ready = false;
  }
}

TEST_F(ToolDragTest, AWayHomeOfNoTimeIsThereAtOnceWithWhatIsInTheHand) {
  Tool tool = plain();
  tool.in_hand = sprite(kHome, kInHand);
  tool.in_hand->hide();
  tool.follow.push_back({tool.in_hand, {0, 0}});
  // No duration for the way, and 0 s for the picture put aside: the places are checked below
  // without a single tick after the release.
  tool.home = WayHome{.to = kHome, .in_hand_aside = {{kHome, 0}}};
  Tool* added = tools->add(std::move(tool));
  ASSERT_TRUE(tools->pick(1, kHome));
  tools->drag(1, kAway);
  tools->release(1);
  EXPECT_EQ(added->tray->position(), kHome);
  EXPECT_EQ(added->in_hand->position(), kHome);
  EXPECT_TRUE(added->tray->visible());
  EXPECT_FALSE(added->in_hand->visible());
}

TEST_F(ToolDragTest, AToolThatPulsesAgainAtHomeAfterAReleaseIsStoppedFirstAndMayTakeAZ) {
  Tool* tool = tools->add(plain());
  tool->pulse_at_home = [] { return pulse(0.5, 2, 1); };
  tool->home_z = 12;
  // Lets the offered pulse live through the pick and the drag, so that the release is what has to
  // stop it.
  tool->pulse_ends = Tool::PulseEnds::kNever;
  tool->offer(pulse(0.5, 3, 1));
  ASSERT_TRUE(tools->pick(1, kHome));
  tools->drag(1, kAway);
  tools->release(1);
  EXPECT_EQ(tool->tray->z(), 12);
  float largest = 0;
  // Looks at each tick, as a single check could miss the moment at which the pulse is at its
  // largest.
  for (int tick = 0; tick < 60; ++tick) {
    game.tick();
    largest = std::max(largest, tool->tray->scale().x);
  }
  // The first pulse would have reached 3.
  EXPECT_NEAR(largest, 2, 0.05);

  // A way home that a step starts is only a way.
  tool->stop_pulse();
  // Away from 12, so that a home_z applied by the way home below would show.
  tool->tray->set_z(5);
  const float scale = tool->tray->scale().x;
  tool->start_way_home(*tool->home);
  game.wait(0.3);
  EXPECT_EQ(tool->tray->z(), 5);
  EXPECT_EQ(tool->tray->scale().x, scale) << "no pulse again";
}

TEST_F(ToolDragTest, AReleasePutsTheCardAndRingAwayUnlessTheToolKeepsThemOrTheRoomKeepsTheCardGrown) {
  struct Case {
    bool keeps_card, keeps_ring, card_stays_grown;
  };
  for (const Case& each : {Case{false, false, false}, Case{true, false, false}, Case{false, true, false},
                           Case{false, false, true}}) {
    SCOPED_TRACE(testing::Message() << each.keeps_card << each.keeps_ring << each.card_stays_grown);
    with_habits({.card_stays_grown = each.card_stays_grown});
    Tool* tool = tools->add(plain());
    tool->release = [&each, tool] {
      return Release{.way = tool->home, .keeps_card = each.keeps_card, .keeps_ring = each.keeps_ring};
    };
    ASSERT_TRUE(tools->pick(1, kHome));
    // Lets the card grow to its full size first, or its scale after the release would tell nothing
    // about staying grown.
    game.wait(0.4);
    tools->drag(1, kAway);
    tools->release(1);
    EXPECT_EQ(bubble->visible(), each.keeps_card);
    // A card that stays grown is hidden at its full scale; without that habit, putting it away
    // takes its scale to 0.
    EXPECT_EQ(bubble->scale().x, each.keeps_card || each.card_stays_grown ? 1 : 0);
    EXPECT_EQ(ring(), each.keeps_ring);
    // The overlays outlive this round's ToolDrag, so a ring or card that was kept is cleared by
    // hand before the next round.
    hint->HideRoundHint();
    bubble->put_away();
  }
}

TEST_F(ToolDragTest, AToolThatStaysHeldAtItsReleaseFollowsTheNextDragOfAnyFinger) {
  bool goes_home = false;
  Tool tool = plain();
  // home is copied here because the tool is moved away before the function is first called.
  tool.release = [&, home = tool.home] {
    return goes_home ? Release{.way = home} : Release{.then = Release::Then::kStaysHeld};
  };
  int released = 0;
  tool.on_release = [&] { ++released; };
  Tool* added = tools->add(std::move(tool));
  ASSERT_TRUE(tools->pick(1, kHome));
  tools->drag(1, kAway);
  tools->release(1);
  // Staying held is no end of the drag: on_release doesn't run and the gear stays hidden, although
  // held(1) and holds_any() already say that no finger has the tool.
  EXPECT_EQ(released, 0);
  EXPECT_FALSE(gear());
  EXPECT_FALSE(bubble->visible()) << "its card goes all the same";
  EXPECT_EQ(tools->held(1), nullptr);
  EXPECT_FALSE(tools->holds_any());

  // Loose, it is moved by another finger's drag, with none of the pick's effects.
  tools->drag(2, {300, 300});
  EXPECT_EQ(added->tray->position(), (Point{300, 300}));
  EXPECT_EQ(tools->held(2), added);
  EXPECT_EQ(picks(), 1);
  EXPECT_FALSE(bubble->visible());
  goes_home = true;
  tools->release(2);
  EXPECT_EQ(released, 1);
  EXPECT_TRUE(gear());
  game.wait(0.4);
  EXPECT_EQ(added->tray->position(), kHome);
}

// As a release decides, a tool goes home and then follows the next drag of any finger, until its hit.
TEST_F(ToolDragTest, AToolThatFollowsTheNextDragGoesHomeAtEachReleaseAndIsTakenUpAgainByAnyFinger) {
  Tool* tool = tools->add(plain());
  // Unlike kStaysHeld, this goes home, runs on_release and brings the gear back at each lift; what
  // remains is the tie to the next drag.
  tool->release = [tool] { return Release{.way = tool->home, .then = Release::Then::kFollowsNextDrag}; };
  int released = 0;
  tool->on_release = [&] { ++released; };
  ASSERT_TRUE(tools->pick(1, kHome));
  tools->drag(1, kAway);
  tools->release(1);
  EXPECT_EQ(released, 1);
  EXPECT_TRUE(gear());
  game.wait(0.4);
  EXPECT_EQ(tool->tray->position(), kHome);

  // Another finger's drag takes it up where it is, without the tap or the card, and on its way home too.
  tools->drag(2, {300, 300});
  EXPECT_EQ(tool->tray->position(), (Point{300, 300}));
  tools->release(2);
  game.wait(0.1);
  // Comes 0.1 s into the way home. The tool must still be at the finger 0.3 s later, when that way
  // would have been over.
  tools->drag(2, {300, 300});
  game.wait(0.3);
  EXPECT_EQ(tool->tray->position(), (Point{300, 300}));
  EXPECT_EQ(picks(), 1);
  EXPECT_FALSE(bubble->visible());
  EXPECT_FALSE(gear());
  tools->release(2);
  // One for finger 1 and two for finger 2. The touch of finger 3 below makes the fourth, though it
  // picks nothing.
  EXPECT_EQ(released, 3);

  // A touch that ends, with no move, sends it home again.
  EXPECT_FALSE(tools->pick(3, {700, 50}));
  tools->release(3);
  EXPECT_EQ(released, 4);

  // Until its hit.
  tools->drag(2, kOnTarget);
  // The hit cuts the tie: the lift and the drag that follow find no tool, and the count stays at
  // 4.
  EXPECT_FALSE(tool->ready);
  tools->release(2);
  tools->drag(4, kAway);
  EXPECT_EQ(tools->held(4), nullptr);
  EXPECT_EQ(released, 4);
}

TEST_F(ToolDragTest, ALooseToolThatIsTakenUpStopsWhatIsInTheHandOnItsWayHome) {
  Tool tool = plain();
  tool.in_hand = sprite(kHome, kInHand);
  tool.in_hand->hide();
  // Only the picture in the hand follows the finger, and it is also what travels home, so the way
  // that must stop is not the tray's.
  tool.follow = {{tool.in_hand, {0, 0}}};
  tool.home->goes = WayHome::Goes::kInHand;
  Tool* added = tools->add(std::move(tool));
  added->release = [added] { return Release{.way = added->home, .then = Release::Then::kFollowsNextDrag}; };
  ASSERT_TRUE(tools->pick(1, kHome));
  tools->drag(1, kAway);
  tools->release(1);
  game.wait(0.1);
  tools->drag(2, {300, 300});
  game.wait(0.4);
  // Had the way run on, its end at kHome would have shown the tray and hidden this picture.
  EXPECT_EQ(added->in_hand->position(), (Point{300, 300}));
  EXPECT_TRUE(added->in_hand->visible());
  EXPECT_FALSE(added->tray->visible());
}

TEST_F(ToolDragTest, EachFingerHoldsItsOwnToolAndALetGoPutsAwayOnlyWhatItsToolPutUp) {
  Tool* first = tools->add(plain());
  Tool* second = tools->add(plain(sprite(kAway)));
  second->card = kOtherCard;
  second->ring = Point{100, 900};
  second->home->to = kAway;
  ASSERT_TRUE(tools->pick(1, kHome));
  ASSERT_TRUE(tools->pick(2, kAway));
  tools->drag(1, {300, 300});
  tools->drag(2, {500, 500});
  EXPECT_EQ(first->tray->position(), (Point{300, 300}));
  EXPECT_EQ(second->tray->position(), (Point{500, 500}));
  // The second's card and ring are up, and stay while its finger holds it.
  tools->release(1);
  EXPECT_TRUE(bubble->visible());
  EXPECT_TRUE(ring());
  EXPECT_EQ(tools->held(2), second);
  // A third finger takes neither, and its lift sends nothing home.
  EXPECT_FALSE(tools->pick(3, {500, 500}));
  tools->release(3);
  EXPECT_EQ(tools->held(2), second);
  tools->release(2);
  EXPECT_FALSE(bubble->visible());
  EXPECT_FALSE(ring());

  // The other way round, the card is the first's again, and the first's release puts it away.
  game.wait(0.4);
  ASSERT_TRUE(tools->pick(2, kAway));
  ASSERT_TRUE(tools->pick(1, kHome));
  // Finger 2 still holds the second tool, but the card on show is not that tool's, so it goes.
  tools->release(1);
  EXPECT_FALSE(bubble->visible());
}

TEST_F(ToolDragTest, TheReleaseIsAskedAtEachReleaseAndNothingElseDecidesIt) {
  int asked = 0;
  // Empty in the first round, which must leave the tool at kAway although the tool has a home. The
  // end of that round sets (100, 100) for the second.
  std::optional<WayHome> way;
  Tool* tool = tools->add(plain());
  tool->release = [&] {
    ++asked;
    return Release{.way = way, .keeps_card = true};
  };
  for (const Point to : {kAway, Point{100, 100}}) {
    SCOPED_TRACE(to);
    ASSERT_TRUE(tools->pick(1, tool->tray->position()));
    tools->drag(1, kAway);
    EXPECT_EQ(asked, to == kAway ? 0 : 1) << "not before the release";
    // The tool's own home is not used unless the release says so.
    tools->release(1);
    game.wait(0.4);
    EXPECT_EQ(tool->tray->position(), to);
    EXPECT_TRUE(bubble->visible());
    way = WayHome{{100, 100}, 0.2};
  }
  // A move habit's end gives another way, and the rest is as the release says.
  tool->on_move = [&] { tools->end_drag(WayHome{{50, 50}, 0.2}); };
  ASSERT_TRUE(tools->pick(1, {100, 100}));
  tools->drag(1, kAway);
  // Two releases and this end make three. Ending a drag from a move habit asks too, and keeps the
  // card as the answer says, but the way given to end_drag replaces the one in the answer.
  EXPECT_EQ(asked, 3);
  EXPECT_TRUE(bubble->visible());
  game.wait(0.4);
  EXPECT_EQ(tool->tray->position(), (Point{50, 50}));
  // A hit asks nothing.
  tool->on_move = nullptr;
  ASSERT_TRUE(tools->pick(1, {50, 50}));
  tools->drag(1, kOnTarget);
  tools->release(1);
  EXPECT_EQ(asked, 3);
}

TEST_F(ToolDragTest, AMoveHabitMayEndTheDragByTheToolsWayOrAnother) {
  Tool tool = plain();
  bool ends = false;
  std::optional<WayHome> way;
  ToolDrag* drag = tools.get();
  tool.on_move = [&, drag] {
    if (ends) drag->end_drag(way);
  };
  int released = 0;
  tool.on_release = [&] { ++released; };
  Tool* added = tools->add(std::move(tool));
  // Outside a move habit, it does nothing.
  ASSERT_TRUE(tools->pick(1, kHome));
  tools->end_drag();
  EXPECT_EQ(tools->held(1), added);

  // An empty way falls back on the tool's own home; a given one takes its place.
  for (const auto& [other, to] : {std::pair{std::optional<WayHome>{}, kHome},
                                  std::pair{std::optional(WayHome{{50, 50}, 0.2}), Point{50, 50}}}) {
    way = other;
    ends = false;
    // This move only carries the tool out. The habit ends the drag at the second move, so the way
    // home starts from kOnTarget.
    tools->drag(1, kAway);
    ends = true;
    tools->drag(1, kOnTarget);
    EXPECT_EQ(tools->held(1), nullptr);
    EXPECT_FALSE(bubble->visible());
    EXPECT_TRUE(added->ready) << "ended before its target was tested";
    game.wait(0.4);
    EXPECT_EQ(added->tray->position(), to);
    ASSERT_TRUE(tools->pick(1, to));
  }
  EXPECT_EQ(released, 2);
}

TEST_F(ToolDragTest, LetGoLeavesTheToolWhereItIsAndItsRingUp) {
  Tool* tool = tools->add(plain());
  // With this answer an ordinary lift would tie the tool to the next drag. let_go must not ask for
  // it, or finger 2 would move the tool below.
  tool->release = [tool] { return Release{.way = tool->home, .then = Release::Then::kFollowsNextDrag}; };
  ASSERT_TRUE(tools->pick(1, kHome));
  tools->drag(1, kAway);
  EXPECT_FALSE(gear());
  tools->let_go(*tool);
  EXPECT_EQ(tools->held(1), nullptr);
  EXPECT_TRUE(gear());
  EXPECT_TRUE(ring());
  EXPECT_TRUE(bubble->visible());
  tools->release(1);
  tools->drag(2, {300, 300});
  game.wait(0.4);
  EXPECT_EQ(tool->tray->position(), kAway) << "neither sent home nor loose";

  // A tool that was loose is no longer.
  ASSERT_TRUE(tools->pick(1, kAway));
  tools->drag(1, {300, 300});
  // This release makes the tool loose, so let_go now meets a tool that no finger holds and has to
  // undo the tie.
  tools->release(1);
  tools->let_go(*tool);
  tools->drag(2, {500, 500});
  EXPECT_EQ(tools->held(2), nullptr);
}

// The one rule of the settings buttons, step by step.
TEST_F(ToolDragTest, TheGearHidesWhileAMovedToolIsHeldUnlessItSaysOtherwiseAndWhileAStepRuns) {
  bool shows = false;
  Tool* tool = tools->add(plain());
  // Asked at each move, so the gear can come and go within one drag as shows changes.
  tool->shows_settings = [&] { return shows; };
  EXPECT_TRUE(gear());
  ASSERT_TRUE(tools->pick(1, kHome));
  EXPECT_TRUE(gear()) << "not before its first move";
  tools->drag(1, kAway);
  EXPECT_FALSE(gear());
  shows = true;
  tools->drag(1, kAway);
  EXPECT_TRUE(gear());
  shows = false;
  tools->drag(1, kAway);
  EXPECT_FALSE(gear());
  tools->release(1);
  EXPECT_TRUE(gear());
  game.wait(0.4);

  // Over a step's animation, until it is over or its tool is picked again.
  tool->on_hit = [&] { tools->step_runs(*tool); };
  // Lets the tool be picked again while its step still runs, which is one of the two ways to bring
  // the gear back.
  tool->stays_ready = true;
  for (const bool picked_again : {false, true}) {
    SCOPED_TRACE(picked_again);
    // The hit of the first round started no way home, so the second round finds the tray at
    // kOnTarget.
    ASSERT_TRUE(tools->pick(1, picked_again ? kOnTarget : kHome));
    tools->drag(1, kOnTarget);
    EXPECT_FALSE(gear());
    tools->release(1);
    EXPECT_FALSE(gear());
    if (picked_again) {
      ASSERT_TRUE(tools->pick(2, kOnTarget));
      tools->release(2);
    } else {
      tools->step_over();
    }
    EXPECT_TRUE(gear());
  }

  // Over the room's own work, which no pick ends.
  tools->step_runs();
  EXPECT_FALSE(gear());
  // The last release started the tray home, but no time has passed since, so it still lies at
  // kOnTarget.
  ASSERT_TRUE(tools->pick(1, kOnTarget));
  tools->drag(1, kAway);
  tools->release(1);
  EXPECT_FALSE(gear());
  tools->step_over();
  EXPECT_TRUE(gear());

  // A finger that holds nothing leaves the rule as it is.
  settings->hide_buttons();
  // The buttons were hidden from outside the ToolDrag. If an empty finger's drag or lift applied
  // the rule anew, the gear would be back.
  tools->drag(3, kAway);
  tools->release(3);
  EXPECT_FALSE(gear());
}

TEST_F(ToolDragTest, InSomeRoomsTheGearHidesAtThePick) {
  with_habits({.settings_hide_at_pick = true});
  tools->add(plain());
  ASSERT_TRUE(tools->pick(1, kHome));
  // No move yet: without this habit the gear would still show here.
  EXPECT_FALSE(gear());
  tools->release(1);
  EXPECT_TRUE(gear());
}

TEST_F(ToolDragTest, AnOfferMakesTheToolReadyLitAndPulsing) {
  Tool* tool = tools->add(plain());
  tool->ready = false;
  tool->tray->set_opacity(kDimmed);
  EXPECT_FALSE(tools->pick(1, kHome));
  tool->offer(pulse(0.5, 2, 1), 200);
  EXPECT_TRUE(tool->ready);
  EXPECT_EQ(tool->tray->opacity(), 200);
  game.wait(0.25);
  // 0.25 of the 0.5 s brings the pulse to about 1.5.
  EXPECT_GT(tool->tray->scale().x, 1.2);
  EXPECT_TRUE(tools->pick(1, kHome));
  tools->release(1);

  // Its counterpart.
  tool->start_pulse(pulse(0.5, 2, 1));
  // Without an argument the opacity falls to kDimmed; withdraw(90) below sets another. The pulse
  // had to be started anew because the pick had ended the offered one.
  tool->withdraw();
  EXPECT_FALSE(tool->ready);
  EXPECT_EQ(tool->tray->opacity(), kDimmed);
  EXPECT_FALSE(tools->pick(1, kHome));
  tool->withdraw(90);
  EXPECT_EQ(tool->tray->opacity(), 90);
  const float before = tool->tray->scale().x;
  game.wait(0.1);
  EXPECT_NE(tool->tray->scale().x, before) << "a pulse that still runs runs on";
}

}  // namespace
}  // namespace tandoloop::test
