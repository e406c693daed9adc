/*
 * Checks how the game launches, pauses, makes room for a banner and talks to the Java side. Each
 * test runs a HeadlessGame, moves its time on with tick or wait, and then reads the recorded
 * calls, sounds, log lines and pictures. The Banner tests share a fixture that opens an empty
 * scene, reports a view scale and measures where the picture ends.
 */
#include "app/demo_class.h"
#include "app/game_state.h"
#include "app/scenes.h"
#include "support/player.h"

namespace tandoloop::test {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

TEST(Launch, StartsAfreshWhateverTheLastRunLeft) {
  const ScratchFolder folder;
  {
    // The inner block ends the first game before the second begins. The shared folder carries the
    // stored scale over, and isSoundOn is a global that outlives the game, so the second launch
    // has to reset both.
    HeadlessGame game({.writable_folder = folder.path()});
    game.tick();
    demoClass::ScaleMyView("80");
    isSoundOn = false;
  }
  HeadlessGame game({.writable_folder = folder.path()});
  EXPECT_THAT(game.java.calls, ElementsAre("setTrackerWithTrackingId ", "call_multilang 13", "hideMore"));
  EXPECT_THAT(game.mixer.music, ElementsAre("Main_Screen_Sound.mp3"));
  EXPECT_TRUE(isSoundOn);
  game.tick();
  EXPECT_EQ(game.sight("Splash_ipad_Potrait@Normal.png")->box, Rect::of(kDesignSize));
}

TEST(Launch, SecondStartOnlyPostsItsNotification) {
  HeadlessGame game;
  game.wait(1);
  int posted = 0;
  game.app().engine().notifications.observe("event_come_to_foreground", [&] { ++posted; });
  // Both values are taken before the second start, so that a rebuilt scene or a restarted track
  // would show.
  const Scene* scene = director().running_scene();
  const std::size_t music_starts = game.mixer.music.size();
  game.app().start_renderer({100, 100});
  game.tick();
  EXPECT_EQ(posted, 1);
  EXPECT_EQ(director().running_scene(), scene);
  EXPECT_EQ(game.mixer.music.size(), music_starts);
}

TEST(Launch, BackgroundHoldsTimeAndSound) {
  HeadlessGame game;
  game.wait(0.1);
  game.app().enter_background();
  // These ten seconds must not count. The splash has then run for only 0.1 before and 0.1 after,
  // so it is still there, and one more tick removes it.
  game.wait(10);
  EXPECT_TRUE(game.mixer.paused);
  game.app().enter_foreground();
  game.wait(0.1);
  EXPECT_FALSE(game.mixer.paused);
  EXPECT_TRUE(game.sees("Splash_ipad_Potrait@Normal.png"));
  game.tick();
  EXPECT_FALSE(game.sees("Splash_ipad_Potrait@Normal.png"));
}

class Banner : public testing::Test {
 protected:
  Banner() { game.open(std::make_unique<Scene>()); }

  void report(const char* percent) {
    demoClass::ScaleMyView(percent);
    game.wait(0.5);
  }
  // The lower and the upper edge of the picture on the screen.
  static Point edges() {
    const Rect clip = director().compose().passes.back().clip;
    return {clip.y, clip.top()};
  }

  HeadlessGame game;
  const testing::Matcher<Point> full_height = IsNear({0, 1024});
  // A report of 90 gives a ratio of 0.91, one hundredth more than reported. The picture is then
  // 1024 x 0.91 = 931.8 high, which leaves 92.2 free below it.
  const testing::Matcher<Point> shrunk = IsNear({92.2, 1024});
};

TEST_F(Banner, RoomStaysThroughReplacementsAndTransitionsButNotAPop) {
  report("90");
  EXPECT_THAT(edges(), shrunk);
  director().replace_scene(std::make_unique<Scene>(), cross_fade(1));
  for (int tick = 0; tick < 70; ++tick) {
    game.tick();
    ASSERT_THAT(edges(), shrunk) << "tick " << tick;
  }
  director().push_scene(std::make_unique<Scene>());
  game.tick();
  EXPECT_THAT(edges(), shrunk);
  // The scene that comes back stands at full height until the next report shrinks it.
  director().pop_scene();
  game.tick();
  EXPECT_THAT(edges(), full_height);
  report("90");
  EXPECT_THAT(edges(), shrunk);
}

TEST_F(Banner, AtTheTopPinsScenesToTheBottom) {
  store().set_bool("Ad_Gravity_Bottom", false);
  report("90");
  game.open(std::make_unique<Scene>());
  EXPECT_THAT(edges(), IsNear({0, 931.8}));
}

TEST_F(Banner, ReportIsReadAsALeadingIntegerAndActedOnOnlyFrom1To100) {
  // The cases share one game, so their order matters. 99 gives 1.0, and 91, read from the second
  // text, gives 0.92; the later reports are out of range and must leave that 0.92 alone. The long
  // number is capped at 2147483647.
  const struct {
    const char* text;
    const char* logged;
    float ratio;
  } cases[] = {
      {"99", "99 View Scale", 1.0},    {" +91.5x", "91 View Scale", 0.92},
      {"", "0 View Scale", 0.92},      {"x5", "0 View Scale", 0.92},
      {"-50", "-50 View Scale", 0.92}, {"99999999999999999999999", "2147483647 View Scale", 0.92},
  };
  for (const auto& [text, logged, ratio] : cases) {
    report(text);
    EXPECT_EQ(game.log.back(), logged);
    EXPECT_FLOAT_EQ(director().running_scene()->scale().y, ratio) << text;
    EXPECT_FLOAT_EQ(store().get_float("Scale_Ratio"), ratio) << text;
  }
}

TEST(Bridge, VideoAdNoticesAreShownAndStored) {
  HeadlessGame game;
  demoClass::isAdColonyAdAvailable();
  EXPECT_TRUE(store().get_bool("isAdColonyAdAvailable"));
  demoClass::AdColonyVideoShown();
  EXPECT_FALSE(store().get_bool("isAdColonyAdAvailable"));
  EXPECT_THAT(game.message_boxes, ElementsAre("AdColony ad Available", "AdColony Video Compelte"));
}

TEST(Bridge, GameGoesOnWithoutTheJavaClasses) {
  HeadlessGame game;
  // With no answer from Java, the calls must end in log lines and the back key must still work.
  game.java.answers = false;
  game.wait(1);
  Player(game).press_back_key();
  EXPECT_THAT(game.log, IsSupersetOf({"called", "Failed to find static method of sendScreen",
                                      "Open Web View......", "Back Key Click"}));
}

}  // namespace
}  // namespace tandoloop::test
