#include <thread>

#include "app/scenes.h"
#include "engine/sdl/renderer.h"
#include "support/walkthrough.h"

namespace tandoloop::test {
namespace {

bool shows(const Frame& frame, const std::string& picture) {
  return std::ranges::any_of(frame.passes, [&](const Pass& pass) {
    return std::ranges::any_of(
        pass.quads, [&](const Quad& quad) { return quad.texture && quad.texture->name() == picture; });
  });
}

// Played on a real clock, as on a screen: each tick is drawn, and none comes before its time. A busy machine
// may take longer to decode a scene's pictures than the scene may wait for them; a frame that shows it once
// it has waited that long may wait for them itself.
TEST(Gallery, DecodesTheNextScenesPicturesBeforeItsFirstFrame) {
  HeadlessGame game{{.real_renderer = true}};
  Player player{game};
  auto& renderer = dynamic_cast<sdl::WindowRenderer&>(game.app().engine().platform.renderer);
  struct FirstFrame {
    // The ticks from the change of scenes after which the scene shows whether or not its pictures are ready:
    // a quarter of a second, from the middle of a fade.
    int longest_wait;
    int waited_for = -1;
    int shown_after = 0;
  };
  // A picture of each scene, and the first frame that showed it.
  std::map<std::string, FirstFrame> first_frames{
      {"QX_Main_BG.png", {15}}, {"QX_Main_background.png", {30}}, {"Heart_View_Background_ipad.png", {15}}};
  const auto start = std::chrono::steady_clock::now();
  int ticks = 0, changed_at = 0;
  const Scene* running = nullptr;
  game.each_tick = [&] {
    ++ticks;
    if (std::exchange(running, director().running_scene()) != running) changed_at = ticks;
    const Frame frame = director().compose();
    renderer.present(frame);
    for (auto& [picture, first] : first_frames) {
      if (first.waited_for >= 0 || !shows(frame, picture)) continue;
      first.waited_for = renderer.last_frame().pictures;
      // The tick of the change counts as the first of the wait.
      first.shown_after = ticks - changed_at + 1;
    }
    std::this_thread::sleep_until(start + ticks * std::chrono::microseconds(16'667));
  };

  // From the splash, a cut to the level screen, a fade to the title and a cross-fade to an examination.
  game.tick();
  game.open(scenes::level_screen());
  game.wait(1.6);
  ASSERT_TRUE(player.tap("back_button.png"));
  game.wait(0.5);
  game.open(scenes::level_screen());
  game.wait(1.6);
  choose_patient(player, kOperations[0].button);
  for (const auto& [picture, first] : first_frames) {
    EXPECT_GE(first.waited_for, 0) << picture << " never showed";
    if (first.shown_after < first.longest_wait) {
      EXPECT_EQ(first.waited_for, 0) << picture << " showed after " << first.shown_after << " ticks";
    }
  }
}

}  // namespace
}  // namespace tandoloop::test
