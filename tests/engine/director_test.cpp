/*
 * Drives the director and its input through simulated time and checks which scene runs, shows and
 * hears touches. Layers write their timers, touches, back key and destruction into one shared
 * diary, which a test empties with take and compares in order. A scene change is requested by a
 * call and carried out by a tick, so a test ticks before it looks at the outcome. The renderer can
 * report pictures as not ready, which holds the incoming scene back from the screen.
 */
#include "bare_engine.h"
#include "engine/menu_item.h"

namespace tandoloop::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes down what happens to it.
struct Witness : Layer {
  explicit Witness(Names& diary) : diary(diary) {
    set_touch_enabled(true);
    set_back_key_enabled(true);
  }
  ~Witness() override { diary.push_back("gone"); }

  void first() { diary.push_back("first"); }
  void second() { diary.push_back("second"); }
  void touch_began(const Touch& touch) override { note("began", touch); }
  void touch_moved(const Touch& touch) override { note("moved", touch); }
  void touch_ended(const Touch& touch) override { note("ended", touch); }
  void back_key_pressed() override { diary.push_back("back"); }

  void note(const char* event, const Touch& touch) {
    diary.push_back(event);
    last = touch;
  }

  Names& diary;
  Touch last;
};

// The diary is a base, so that it outlives the engine's scenes.
struct Diary {
  Names take() { return std::exchange(diary, {}); }
  Names diary;
};

// Bases are destroyed in reverse order, so the engine and its witnesses go before the diary;
// swapping the two bases would let destructors write into a dead one.
class Direction : public Diary, public BareEngine {
 protected:
  ScenePtr witnessed_scene() {
    auto scene = std::make_unique<Scene>();
    scene->add(std::make_unique<Witness>(diary));
    return scene;
  }
  MenuItem* add_item(Node& parent, const std::string& name) {
    // The callback copies the name, because it runs after this call has returned.
    const auto note = [this, name](MenuItem&) { diary.push_back(name); };
    return put(parent, std::make_unique<MenuItem>(kSquare, note), {.at = kCentre});
  }
  void tap() {
    input.touch_began(0, kCentre);
    input.touch_ended(0, kCentre);
  }
  // Whether the screen shows a picture in a given pass, which is the last, at a given opacity.
  static bool shows(const std::string& picture, std::size_t pass = 0, float opacity = 1) {
    const std::vector<Pass> passes = director().compose().passes;
    return passes.size() == pass + 1 && std::abs(passes[pass].opacity - opacity) < 0.01 &&
           std::ranges::any_of(passes[pass].quads, [&](const Quad& quad) {
             return quad.texture && quad.texture->name() == picture;
           });
  }

  // Owned by the first scene, so it dangles once a test has replaced that scene.
  Witness* witness = scene().add(std::make_unique<Witness>(diary));
};

TEST_F(Direction, StepsAtAFixedRateAndCatchesUpOnlyALittle) {
  int ticks = 0;
  // Each frame is worth 60 / 144 of a tick, so the remainders must carry over to make 60.
  for (int frame = 0; frame < 144; ++frame) ticks += director().advance(1.0 / 144);
  EXPECT_EQ(ticks, 60);
  // Thirty seconds yield only 4 ticks, and the rest is dropped, since the next call gives none.
  EXPECT_EQ(director().advance(30), 4);
  EXPECT_EQ(director().advance(0), 0);
}

TEST_F(Direction, ArmedTimerKeepsItsCountdown) {
  witness->schedule_once(&Witness::first, 1);
  witness->schedule(&Witness::second, 5);
  run_for(0.5);
  // Arming again at 0.5 does not restart either timer. The first still falls due at 1.0, while the
  // repeating one takes its new interval but keeps the time already counted, so it runs at 1.0 and
  // 2.0.
  witness->schedule_once(&Witness::first, 3);
  witness->schedule(&Witness::second, 1);
  run_for(0.48);
  EXPECT_THAT(take(), IsEmpty());
  run_for(1.02);
  EXPECT_THAT(take(), ElementsAre("first", "second", "second"));
  witness->unschedule(&Witness::second);
  witness->unschedule(&Witness::second);
  run_for(5);
  EXPECT_THAT(take(), IsEmpty());
}

TEST_F(Direction, TimersDueTogetherRunInTheOrderTheyWereArmed) {
  // This witness joins the scene last but arms its timer first, so the order cannot come from the
  // tree.
  scene().add(std::make_unique<Witness>(diary))->schedule_once(&Witness::second, 2);
  witness->schedule_once(&Witness::first, 2);
  witness->schedule_once(&Witness::second, 2);
  run_for(2);
  EXPECT_THAT(take(), ElementsAre("second", "first", "second"));
}

TEST_F(Direction, CoveredSceneStandsStill) {
  witness->schedule_once(&Witness::first, 1);
  witness->run(move_by(1, {60, 0}));
  run_for(0.5);
  director().push_scene(std::make_unique<Scene>());
  run_for(5);
  tap();
  director().pop_scene();
  run_for(0.25);
  EXPECT_THAT(take(), IsEmpty());
  // The move has run for 0.5 + 0.25 seconds, which is 45 of 60; the 5 covered seconds count for
  // nothing.
  EXPECT_THAT(witness->position(), IsNear({45, 0}));
  run_for(0.25);
  EXPECT_THAT(take(), ElementsAre("first"));
}

TEST_F(Direction, LastRequestWins) {
  director().push_scene(witnessed_scene());
  ScenePtr last = std::make_unique<Scene>();
  const Scene* expected = last.get();
  director().replace_scene(std::move(last));
  // A change is pending, so this tap leaves no trace in the diary.
  tap();
  director().tick();
  EXPECT_EQ(&scene(), expected);
  // One is the first scene's witness, the other that of the pushed scene, which goes without
  // having run.
  EXPECT_THAT(take(), ElementsAre("gone", "gone"));
}

TEST_F(Direction, OutgoingSceneMovesOnButHasNoTimersAndNobodyHasInput) {
  witness->schedule_once(&Witness::first, 0.2);
  witness->run(move_by(1, {60, 0}));
  director().replace_scene(witnessed_scene(), cross_fade(1));
  run_for(0.5);
  tap();
  input.back_key_pressed();
  EXPECT_THAT(take(), IsEmpty());
  // The move goes on, 30 of 60, although the timer due at 0.2 stays silent.
  EXPECT_THAT(witness->position(), IsNear({30, 0}));
  EXPECT_NEAR(director().compose().passes.at(1).opacity, 0.5, 0.01);
  run_for(0.52);
  tap();
  EXPECT_THAT(take(), ElementsAre("gone", "began", "ended"));
}

TEST_F(Direction, FadePassesThroughBlack) {
  director().replace_scene(std::make_unique<Scene>(), fade(1));
  for (const int darkness : {127, 255, 127}) {
    run_for(0.25);
    // Both scenes are empty, so the first quad is the black cover. It is half opaque at 0.25 and
    // 0.75 and fully opaque at 0.5.
    EXPECT_NEAR(director().compose().passes.at(0).quads.at(0).opacity, darkness, 1);
  }
}

// While the pictures of the incoming scene are decoded, the screen shows what it showed before, but the game
// goes on: the incoming scene's time runs.
TEST_F(Direction, IncomingSceneShowsOnceItsPicturesAreReady) {
  struct Case {
    const char* change;
    std::function<void(ScenePtr)> make;
    // What shows meanwhile, if anything, and where the incoming scene shows once it is ready.
    const char* meanwhile;
    std::size_t pass;
    float opacity;
  };
  // Ten ticks pass before the last check: nine while waiting and one that shows the scene. The
  // cross-fade has run on meanwhile, hence 10 / 60, and the fade of 0.2 is past its darkest point
  // at 0.1, so the old scene no longer shows.
  const Case cases[] = {
      {"cut", [](ScenePtr scene) { director().replace_scene(std::move(scene)); }, kSquare, 0, 1},
      {"push", [](ScenePtr scene) { director().push_scene(std::move(scene)); }, kSquare, 0, 1},
      {"cross-fade", [](ScenePtr scene) { director().replace_scene(std::move(scene), cross_fade(1)); },
       kSquare, 1, 10 / 60.f},
      {"fade, past its darkest",
       [](ScenePtr scene) { director().replace_scene(std::move(scene), fade(0.2)); }, nullptr, 0, 1},
  };
  for (const auto& [change, make, meanwhile, pass, opacity] : cases) {
    SCOPED_TRACE(change);
    director().replace_scene(std::make_unique<Scene>());
    director().tick();
    add_sprite(scene(), kSquare, {.at = kCentre});
    auto incoming = std::make_unique<Scene>();
    add_sprite(*incoming, "Done_Button.png", {.at = kCentre});
    incoming->add(std::make_unique<Witness>(diary))->schedule_once(&Witness::first, 0.1);
    take();

    renderer.pictures_ready = false;
    make(std::move(incoming));
    run_for(0.15);
    EXPECT_THAT(take(), ElementsAre("first"));
    EXPECT_EQ(shows(kSquare), meanwhile != nullptr);
    EXPECT_FALSE(shows("Done_Button.png"));
    renderer.pictures_ready = true;
    director().tick();
    EXPECT_TRUE(shows("Done_Button.png", pass, opacity));
  }
}

// The screen still shows the scene before, so a finger that goes down then meant that one. It stays unheard
// until it is lifted, even when the new scene shows meanwhile.
TEST_F(Direction, NoTouchOrKeyReachesASceneBeforeItShows) {
  for (const bool push : {false, true}) {
    SCOPED_TRACE(push ? "push" : "cut");
    auto incoming = witnessed_scene();
    add_sprite(*incoming, "Done_Button.png", {.at = kCentre});
    renderer.pictures_ready = false;
    push ? director().push_scene(std::move(incoming)) : director().replace_scene(std::move(incoming));
    director().tick();
    take();

    tap();
    input.back_key_pressed();
    input.touch_began(1, kCentre);
    EXPECT_THAT(take(), IsEmpty());
    renderer.pictures_ready = true;
    director().tick();
    ASSERT_TRUE(shows("Done_Button.png"));
    take();  // The scene that was cut away is gone now.
    input.touch_moved(1, kCentre + Point{5, 5});
    input.touch_ended(1, kCentre);
    EXPECT_THAT(take(), IsEmpty());
    tap();
    EXPECT_THAT(take(), ElementsAre("began", "ended"));
  }
}

TEST_F(Direction, IncomingSceneWaitsForItsPicturesAQuarterOfASecondAtMost) {
  add_sprite(scene(), kSquare, {.at = kCentre});
  renderer.pictures_ready = false;
  director().replace_scene(std::make_unique<Scene>());
  run_for(0.2);
  EXPECT_TRUE(shows(kSquare));
  // This makes 15 ticks, a quarter of a second, and the empty scene shows though its pictures were
  // never reported ready.
  run_for(0.05);
  EXPECT_FALSE(shows(kSquare));
}

TEST_F(Direction, ForeseesTheVisiblePicturesOfANodeThatIsStillShrunkOrHidden) {
  Layer* coming = add_container(scene(), 0, 0);
  coming->hide();
  add_sprite(*coming, kSquare, {.at = {-2000, 0}});
  add_sprite(*coming, "Done_Button.png", {.hidden = true});
  director().foresee(*coming);
  EXPECT_THAT(renderer.asked_for, ElementsAre(kSquare));
}

TEST_F(Direction, TexturesGoWithTheirScene) {
  add_sprite(scene(), kSquare, {});
  const std::weak_ptr<Texture> texture = textures().get(kSquare);
  director().replace_scene(std::make_unique<Scene>());
  director().tick();
  EXPECT_TRUE(texture.expired());
}

TEST_F(Direction, TouchesArriveInDesignUnitsOnAnySurface) {
  input.set_surface_size({1000, 500});
  input.touch_began(7, {250, 125});
  input.touch_moved(7, {500, 500});
  // Each axis is scaled on its own and y is turned upwards: 250 / 1000 * 768 = 192 and (1 - 125 /
  // 500) * 1024 = 768.
  EXPECT_THAT(witness->last.previous, IsNear({192, 768}));
  EXPECT_THAT(witness->last.at, IsNear({384, 0}));
  input.cancel_all_touches();
  input.touch_ended(7, {500, 500});
  EXPECT_THAT(take(), ElementsAre("began", "moved", "ended"));
}

TEST_F(Direction, TopmostUsableItemTakesATouchAndActsOnRelease) {
  add_item(scene(), "lowest");
  MenuItem* usable = add_item(scene(), "usable");
  add_item(scene(), "disabled")->set_enabled(false);
  add_item(*add_container(scene(), 0, 0), "shrunk");
  add_item(*add_container(scene()), "hidden")->parent()->hide();

  input.touch_began(0, kCentre);
  input.touch_moved(0, kCentre + Point{5, 5});
  EXPECT_THAT(take(), IsEmpty());
  input.touch_ended(0, kCentre);
  // The item takes the touch from the lowest one and from the witness under it, so neither writes
  // a word.
  EXPECT_THAT(take(), ElementsAre("usable"));

  input.touch_began(0, kCentre);
  input.touch_ended(0, {0, 0});
  input.touch_began(1, kCentre);
  input.touch_cancelled(1);
  input.touch_began(2, kCentre);
  // The item goes while it holds a touch; the release must neither reach it nor pass to the lowest
  // one beneath.
  usable->remove();
  director().tick();
  input.touch_ended(2, kCentre);
  EXPECT_THAT(take(), IsEmpty());
}

}  // namespace
}  // namespace tandoloop::test
